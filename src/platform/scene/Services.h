#pragma once

namespace kr {

class AnimationSystem;
class AudioMixer;
class Device;
class Input;
class Log;
class PhysicsBodies;
class Random;
class RenderTargets;
class ReplayShelf;
class Resources;
class SceneManager;
class SettingsStore;
class Time;
struct Screen;

// The engine as scene code sees it: the services a behaviour, a component
// or a scene builder may use, and nothing of the frame loop that drives
// them. The engine implements it; scenes hold it.
class Services {
public:
    virtual Time& time() = 0;
    virtual Log& log() = 0;
    virtual Random& random() = 0;
    virtual SettingsStore& settings() = 0;
    virtual Input& input() = 0;
    virtual Device& device() = 0;
    virtual const Screen& screen() const = 0;
    virtual AnimationSystem& animation() = 0;
    // Where colliders and rigid bodies sign in, for the physics step.
    virtual PhysicsBodies& physicsBodies() = 0;
    virtual AudioMixer& audio() = 0;
    virtual RenderTargets& renderTargets() = 0;
    virtual SceneManager& scenes() = 0;
    virtual Resources& resources() = 0;
    // The player's replays: keeping the match, the ones kept.
    virtual ReplayShelf& replays() = 0;
    // Quits at the end of this frame, after every behaviour's quit step.
    virtual void quit() = 0;

protected:
    ~Services() = default;
};

}  // namespace kr
