#pragma once

#include <cstdint>
#include <memory>

#include "platform/EngineState.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/RenderTexture.h"
#include "platform/physics/PhysicsBodies.h"
#include "platform/render/Screen.h"
#include "platform/replay/ReplayShelf.h"
#include "platform/scene/FrameSystem.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"

namespace kr {

// How long each phase of the last frame took, microseconds of wall time.
struct FrameProfile {
    double input = 0;
    double start = 0;
    double physics = 0;
    double update = 0;
    double routines = 0;
    double animation = 0;
    double lateUpdate = 0;
    double endOfFrame = 0;
    double total = 0;
};

class PhysicsWorld;

struct EngineOptions {
    std::unique_ptr<SettingsBackend> settingsBackend;  // none: kept in memory
    std::uint64_t seed = 1;
    bool echoLog = true;
};

// The engine's services and the frame loop. One frame, in order: input
// (keys, then pointers routed to the UI and to taps on objects), start
// steps, physics, update, routines whose wait ended, animation, late update,
// then removals, the application quit, a pending scene load, and the
// frame's setting changes handed to the store as one save, which runs
// beside the next frames.
class Engine final : public Services {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() override { return log_; }
    Random& random() override { return random_; }
    SettingsStore& settings() override { return settings_; }
    Input& input() override { return input_; }
    Time& time() override { return time_; }
    SceneManager& scenes() override { return scenes_; }
    AnimationSystem& animation() override { return animation_; }
    PhysicsBodies& physicsBodies() override { return physicsBodies_; }
    RenderTargets& renderTargets() override { return renderTargets_; }
    Device& device() override { return device_; }
    // Templates and other assets the game loads by name.
    Resources& resources() override { return resources_; }
    // Every sound playing; moved on at the end of each frame.
    AudioMixer& audio() override { return audio_; }
    // The empty shelf unless the program gives one, which outlives the engine.
    ReplayShelf& replays() override { return *shelf_; }
    void setReplays(ReplayShelf& shelf) { shelf_ = &shelf; }
    // The surface drawn on; the front end keeps it to the window's size.
    Screen& screen() { return screen_; }
    const Screen& screen() const override { return screen_; }
    Scene* scene() const { return scenes_.current(); }

    // The engine's own physics world, which runs each frame unless
    // setPhysics puts another step (or none) in its place.
    PhysicsWorld& physics() { return *physicsWorld_; }
    void setPhysics(FrameSystem* physics) { physics_ = physics; }

    // Runs one frame of `frameSeconds` wall time.
    void frame(float frameSeconds);

    // Raised in each frame's input phase with everything handed in for the
    // frame, in order (a new screen size first): what a recording keeps.
    Hook<const std::vector<InputEvent>&> inputTaken;
    // Hands in one event as a front end would (a replay): a resize sets the
    // screen, the rest goes to the input.
    void handIn(const InputEvent& event);
    // The state a scene built now would start from, and the same put back
    // on an engine whose settings are its own (kept in memory).
    EngineState state() const;
    void restore(const EngineState& state);
    // Runs fixed-step frames until `gameSeconds` of frame time passed or
    // the game quit; returns the frames run.
    std::uint64_t runFixed(float step, double seconds);

    // Quits at the end of this frame, after every behaviour's quit step.
    void quit() override { quitRequested_ = true; }
    bool hasQuit() const { return quit_; }

    const FrameProfile& lastFrameProfile() const { return profile_; }

private:
    void endOfFrame(Scene* scene);
    void routePointers(Scene& scene);
    void takeInput();

    Log log_;
    Random random_;
    SettingsStore settings_;
    Input input_;
    Time time_;
    PhysicsBodies physicsBodies_;  // before scenes_: colliders sign out as scenes go
    Resources resources_;          // before scenes_: templates outlive the objects made from them
    AnimationSystem animation_;    // before scenes_: animators sign out as scenes go
    AudioMixer audio_;             // before scenes_: sources stop their sounds as scenes go
    SceneManager scenes_;
    RenderTargets renderTargets_;
    Device device_;
    ReplayShelf noReplays_;
    ReplayShelf* shelf_ = &noReplays_;
    Screen screen_;
    PointerRouter pointers_;
    std::unique_ptr<PhysicsWorld> physicsWorld_;
    FrameSystem* physics_ = nullptr;
    FrameProfile profile_;
    Screen handedScreen_;  // the screen as the last input phase saw it
    std::vector<InputEvent> taken_;
    bool quitRequested_ = false;
    bool quit_ = false;
};

}  // namespace kr
