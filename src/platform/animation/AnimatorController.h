#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/BlendSpace2D.h"

namespace kr {

// A named state of a controller: one clip, or a 2D blend of clips.
struct AnimatorState {
    std::string name;  // unique in its controller, e.g. "Idle"
    std::variant<AnimationClip, BlendSpace2D>
        motion;  // a blend state always loops, at a normalized time
    std::string
        exitTo;  // state entered when a non-looping clip ends; default "" (hold the last pose)
};

// What a trigger does when its transition leads to the state already playing.
enum class Reentry {
    Ignore,   // the trigger is used up and the state plays on (a trigger fired every frame does no
              // harm)
    Restart,  // the state starts again from 0, firing its entry events again
};

// A transition fired by a trigger. One that names a `from` state is preferred
// over an any-state one for the same trigger.
struct AnimatorTransition {
    std::string trigger;                // trigger name, e.g. "Hold"
    std::string to;                     // target state
    std::string from;                   // default "" (from any state)
    Reentry reentry = Reentry::Ignore;  // when `to` is already playing; default Ignore
};

struct FloatParameter {
    std::string name;        // e.g. "Walk", "Runspeed"
    float defaultValue = 0;  // value after the controller is given to an animator; default 0
};

// Everything a controller is made of; AnimatorControllerBuilder fills one readably.
struct AnimatorControllerDesc {
    std::vector<AnimatorState> states;            // at least one
    std::string defaultState;                     // default "" (the first state)
    std::vector<AnimatorTransition> transitions;  // any order
    std::vector<FloatParameter> floats;  // blend parameters missing here are added, default 0
    std::vector<std::string> triggers;   // triggers without a transition, still accepted
};

// A character's animation state machine, as content: states, triggers,
// float parameters and transitions. Immutable once made, so one controller
// is shared by every animator that runs it (hold it in a shared_ptr<const>).
// Names are resolved to indices here; content faults (an unknown target
// state, a repeated name) are kept in problems() and the faulty piece is
// left out, so a bad controller still runs.
class AnimatorController {
public:
    struct Transition {
        int trigger = -1;
        int from = -1;  // -1: any state
        int to = -1;
        Reentry reentry = Reentry::Ignore;
    };

    explicit AnimatorController(AnimatorControllerDesc desc);

    int stateCount() const { return static_cast<int>(states_.size()); }
    const AnimatorState& state(int index) const { return states_[static_cast<std::size_t>(index)]; }
    int findState(std::string_view name) const;         // -1 if none
    int defaultState() const { return defaultState_; }  // -1 only without states
    int exitOf(int state) const { return exits_[static_cast<std::size_t>(state)]; }  // -1: none
    // Float parameter indices of a blend state's X and Y; -1 for a clip state.
    int blendParameterX(int state) const { return blendX_[static_cast<std::size_t>(state)]; }
    int blendParameterY(int state) const { return blendY_[static_cast<std::size_t>(state)]; }

    int floatCount() const { return static_cast<int>(floats_.size()); }
    const FloatParameter& floatParameter(int index) const {
        return floats_[static_cast<std::size_t>(index)];
    }
    int findFloat(std::string_view name) const;

    int triggerCount() const { return static_cast<int>(triggers_.size()); }
    const std::string& triggerName(int index) const {
        return triggers_[static_cast<std::size_t>(index)];
    }
    int findTrigger(std::string_view name) const;
    // The transition `trigger` takes from `state`, or null if it has none there.
    const Transition* transition(int trigger, int state) const;

    // Whether any clip of the controller, in a state or a blend, has this name.
    bool hasClip(std::string_view name) const;

    const std::vector<std::string>& problems() const { return problems_; }

private:
    void addStates(std::vector<AnimatorState> states);
    void resolveBlend(int state, const BlendSpace2D& blend);
    int declareFloat(const std::string& name, float defaultValue);
    int declareTrigger(const std::string& name);
    void addTransition(const AnimatorTransition& t);
    int stateNamed(const std::string& name, const std::string& usedBy);

    std::vector<AnimatorState> states_;
    std::vector<int> exits_, blendX_, blendY_;
    int defaultState_ = -1;
    std::vector<FloatParameter> floats_;
    std::vector<std::string> triggers_;
    std::vector<Transition> transitions_;
    std::vector<std::string> problems_;
};

}  // namespace kr
