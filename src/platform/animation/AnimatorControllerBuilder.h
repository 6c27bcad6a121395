#pragma once

#include <memory>
#include <string>

#include "platform/animation/AnimatorController.h"

namespace kr {

// Writes a controller the way it reads in a scene:
//   AnimatorControllerBuilder()
//       .state("Move", locomotion)
//       .state("Hand", handClip).exitTo("Move")
//       .onTrigger("Hand", "Hand")
//       .onTrigger("Idle", "Move")
//       .build();
// The first state is the default unless defaultState() names another.
class AnimatorControllerBuilder {
public:
    AnimatorControllerBuilder& state(std::string name, AnimationClip clip);
    AnimatorControllerBuilder& state(std::string name, BlendSpace2D blend);
    // When the state added last ends (a non-looping clip), go to `state`.
    AnimatorControllerBuilder& exitTo(std::string state);
    AnimatorControllerBuilder& defaultState(std::string name);
    // `trigger` goes from any state to `to`.
    AnimatorControllerBuilder& onTrigger(std::string trigger, std::string to,
                                         Reentry reentry = Reentry::Ignore);
    // `trigger` goes from `from` to `to`, ahead of any-state transitions.
    AnimatorControllerBuilder& onTriggerFrom(std::string from, std::string trigger, std::string to,
                                             Reentry reentry = Reentry::Ignore);
    // A trigger the controller accepts without a transition for it.
    AnimatorControllerBuilder& trigger(std::string name);
    AnimatorControllerBuilder& floatParameter(std::string name, float defaultValue = 0);

    const AnimatorControllerDesc& desc() const { return desc_; }
    std::shared_ptr<const AnimatorController> build() const;

private:
    AnimatorControllerDesc desc_;
};

}  // namespace kr
