/*
 * Switches `look` on during the wind-up; nothing here switches it off.
 */
#include "scenes/match/behaviours/TurnsToHold.h"

#include "platform/animation/Animator.h"
#include "raid/LookAt.h"

namespace kr {

void TurnsToHold::onUpdate() {
    if (animator->isInState(windingUp) && !look->enabled()) look->setEnabled(true);
}

}  // namespace kr
