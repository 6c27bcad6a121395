/*
 * Measures the distance when the named operation is called, and passes the hold on only if it is
 * under reach.
 */
#include "scenes/match/behaviours/HoldReach.h"

namespace kr {

HoldReach::HoldReach(GameObject& owner) : Behaviour(owner) {
    defineOperation("HoldReach", [this] { grab(); });
}

void HoldReach::grab() {
    grabbed_ = distance(target->transform().position(), transform().position()) < reach;
    if (!grabbed_) return;
    if (receiver)
        receiver->callOperation("HoldSeccess");
    else
        gameObject().sendMessage("HoldSeccess");
}

}  // namespace kr
