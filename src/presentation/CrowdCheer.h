#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace kr {

// The trigger every crowd member's animator cheers on.
inline constexpr const char* kCheerTrigger = "Cel";

// Cheers a member that has an animator; one without stays as it is.
inline void cheer(const GameObject& member) {
    if (Animator* animator = member.getComponent<Animator>()) animator->setTrigger(kCheerTrigger);
}

}  // namespace kr
