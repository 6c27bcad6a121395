/*
 * Moves the object straight from its seat to home over the frames after Begin, facing the way it
 * goes, then sets the exact place and turn.
 */
#include "scenes/match/behaviours/WalksBackIn.h"

#include <cmath>

#include "platform/core/Quaternion.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace kr {

void WalksBackIn::Begin(Vector3 seat) {
    transform().setPosition({seat.x, home.y, seat.z});
    walking_ = true;
}

void WalksBackIn::onUpdate() {
    if (!walking_) return;
    Vector3 to = home - transform().position();
    to.y = 0;
    const float left = to.length();
    const float step = speed * time().deltaTime();
    // Landing when a step would reach or pass home prevents overshoot, and keeps a zero length out
    // of the division below.
    if (left <= step) {
        transform().setPosition(home);
        transform().setRotation(homeTurn);
        walking_ = false;
        return;
    }
    const Vector3 way = to * (1 / left);
    transform().setPosition(transform().position() + way * step);
    transform().setRotation(Quaternion::lookRotation(way));
}

}  // namespace kr
