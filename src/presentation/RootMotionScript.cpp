/*
 * Moves the figure along world z on each animator step: Runspeed 3 over 0.02 s adds 0.12.
 */
#include "presentation/RootMotionScript.h"

#include "platform/animation/Animator.h"
#include "platform/time/Time.h"

namespace kr {

void RootMotionScript::onAnimatorMove(Animator& animator) {
    Vector3 position = transform().position();
    position.z += 2.0f * (animator.getFloat("Runspeed") * time().deltaTime());
    transform().setPosition(position);
}

}  // namespace kr
