/*
 * Each late update brings the track and the listed objects into line with one condition, touching
 * only those that differ.
 */
#include "scenes/match/behaviours/RaidClockShown.h"

#include "match/GameManager.h"
#include "match/RaidTimer.h"
#include "platform/ui/Image.h"

namespace kr {

void RaidClockShown::onLateUpdate() {
    // Without a manager the clock alone decides.
    const bool running = clock->isRaidStart && !(manager && manager->halfEnded());
    if (track && track->enabled() != running) track->setEnabled(running);
    for (const Ref<GameObject>& o : shown)
        if (o->activeSelf() != running) o->setActive(running);
}

}  // namespace kr
