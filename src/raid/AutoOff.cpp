/*
 * Sets the "start" trigger once, then ignores further showings until lineTouched is cleared from
 * outside.
 */
#include "raid/AutoOff.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Require.h"

namespace kr {

void AutoOff::onEnabled() {
    if (lineTouched) return;
    lineTouched = true;
    requireComponent<Animator>(gameObject()).setTrigger("start");
}

}  // namespace kr
