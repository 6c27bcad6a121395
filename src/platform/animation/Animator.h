#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorControllerRef.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Runs a controller on its object, once a frame in the animation phase
// (after routines, before late update), by game time x speed:
//   1. a trigger with a transition from the current state takes it
//      (triggers in the order they were set, one transition a frame; the
//      others stay set until a state has a transition for them or they are
//      reset);
//   2. the state's time advances; a non-looping clip that ends goes to its
//      exit state, if it has one, or holds its last pose;
//   3. clip events passed this frame are sent as operations to the object's
//      behaviours (an event at 0 fires on entry, a looping clip's events
//      fire again each time round);
//   4. root motion: a behaviour that takes it (Behaviour::takesRootMotion)
//      gets onAnimatorMove and the animator moves nothing; otherwise, with
//      applyRootMotion on, the object moves by the clip's root velocity and
//      turns by its yaw rate.
// Playback mode holds all of it; speed 0 holds time but lets triggers switch
// states. When the object goes inactive or the animator is disabled, it
// drops its triggers and starts again in the default state when next on;
// float parameters keep their values. Unknown names are reported once each.
class Animator : public Behaviour {
public:
    explicit Animator(GameObject& owner, AnimatorControllerRef controller = {});
    ~Animator() override;

    // Another controller (or override table over one) restarts the animator
    // in its default state, with its parameter defaults and no triggers set.
    // Giving the one already running changes nothing.
    void setController(AnimatorControllerRef controller);
    const AnimatorControllerRef& controllerRef() const { return ref_; }
    // The controller that runs: the override table's base when there is one.
    const std::shared_ptr<const AnimatorController>& controller() const {
        return ref_.controller();
    }
    const std::shared_ptr<AnimatorOverrideController>& overrideController() const {
        return ref_.overrideTable();
    }

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;  // 0 for an unknown name

    // Playback speed: 1 normal, 0 frozen; never negative.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    // Playback mode: while in it the state machine does not advance at all.
    void startPlayback() { playback_ = true; }
    void stopPlayback() { playback_ = false; }
    bool inPlayback() const { return playback_; }
    // Whether the animator moves the object itself; default on.
    bool applyRootMotion() const { return applyRootMotion_; }
    void setApplyRootMotion(bool apply) { applyRootMotion_ = apply; }

    // The current state (there is one layer); "" without a controller.
    const std::string& currentStateName() const;
    bool isInState(std::string_view name) const;
    // Time in the current state over its length: 0.5 halfway; a looping
    // state counts on past 1 (2.25: a quarter into its third round).
    double normalizedTime() const { return time_; }
    // The clip playing (a blend's heaviest); null without a state.
    const AnimationClip* currentClip() const;

    // This frame's root-motion step, for a behaviour that takes it.
    Vector3 deltaPosition() const { return deltaPosition_; }  // world metres
    float deltaYaw() const { return deltaYaw_; }              // degrees about the object's up axis
    Quaternion deltaRotation() const { return Quaternion::angleAxis(deltaYaw_, Vector3::up()); }
    // Moves and turns the object by this frame's step, as the animator does itself.
    void applyRootStep();

    // The animation phase's step for this animator.
    void step(float gameSeconds);

    void onDisabled() override;

private:
    void enter(int state);
    bool blending() const;
    void refreshWeights();
    std::size_t heaviest() const;
    double cycleLength() const;
    void takeTrigger();
    void advance(double seconds);
    void play(double from, double to, double seconds);
    void fireEntryEvents();
    void collectEvents(double from, double to);
    void sendEvents();
    void moveRoot();
    void warnOnce(const std::string& key, const std::string& message) const;

    AnimatorControllerRef ref_;
    const AnimatorController* controller_ = nullptr;  // ref_'s controller, for the hot path
    AnimatorOverrideController* override_ = nullptr;  // ref_'s table, or null
    int state_ = -1;
    std::vector<AnimationClip> clips_;  // the state's clips, through the override table on entry
    std::vector<float> weights_;        // one per clip, adding up to 1
    double time_ = 0;                   // normalized time in the state
    bool entryPending_ = false;         // entry events not fired yet
    std::vector<float> floats_;
    std::vector<int> triggers_;  // set, in the order they were set
    float speed_ = 1;
    bool playback_ = false;
    bool applyRootMotion_ = true;
    Vector3 rootStep_;  // local metres this frame
    Vector3 deltaPosition_;
    float deltaYaw_ = 0;
    std::vector<std::string> fired_;  // operations of events passed this frame
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace kr
