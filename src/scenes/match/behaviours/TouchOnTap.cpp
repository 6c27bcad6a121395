/*
 * Passes a tap on this object to `reach`, if set.
 */
#include "scenes/match/behaviours/TouchOnTap.h"

#include "scenes/match/behaviours/MoveReach.h"

namespace kr {

void TouchOnTap::onTapped() {
    if (reach) reach->TouchAt(gameObject());
}

}  // namespace kr
