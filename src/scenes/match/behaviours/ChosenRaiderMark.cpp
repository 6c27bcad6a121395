/*
 * Asks each frame who is waiting and shows, hides or moves the mark to suit.
 */
#include "scenes/match/behaviours/ChosenRaiderMark.h"

#include "platform/core/PortableMath.h"
#include "platform/time/Time.h"

namespace kr {

void ChosenRaiderMark::onLateUpdate() {
    GameObject* waiting = chosen ? chosen() : nullptr;
    const bool shown = waiting && waiting->activeInHierarchy();
    mark->setActive(shown);
    if (!shown) return;
    age_ += time().frameTime();
    // At the defaults the first peak, 0.08, comes a sixth of a second in.
    const float rise = bob * math::sin(2 * 3.14159265f * bobsPerSecond * age_);
    mark->transform().setPosition(waiting->transform().position() + Vector3{0, rise, 0});
}

}  // namespace kr
