/*
 * Enables look once the animator is in windingUp; nothing here disables it.
 */
#include "scenes/behaviours/TurnsToHold.h"

#include "defence/LookAt.h"
#include "platform/animation/Animator.h"

namespace kr {

void TurnsToHold::onUpdate() {
    if (animator->isInState(windingUp) && !look->enabled()) look->setEnabled(true);
}

}  // namespace kr
