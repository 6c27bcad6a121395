/*
 * Passes a tap on this object to reach, if set.
 */
#include "scenes/behaviours/TouchOnTap.h"

#include "scenes/behaviours/MoveReach.h"

namespace kr {

void TouchOnTap::onTapped() {
    if (reach) reach->TouchAt(gameObject());
}

}  // namespace kr
