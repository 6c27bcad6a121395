/*
 * A hold found in onUpdate and TimeUp both set pending_, so the first shuts out the other until
 * the next enabling.
 */
#include "scenes/match/behaviours/RaidCloser.h"

namespace kr {

void RaidCloser::onUpdate() {
    if (pending_ || !isCaught()) return;
    pending_ = true;
    caught.raise();
    startRoutine("CloseAfterFall", closeAfterFall());
}

void RaidCloser::TimeUp() {
    if (pending_ || !gameObject().activeInHierarchy()) return;
    // Leaves pending_ false, so onUpdate can still raise caught and start the wait.
    if (isCaught()) return;  // the fall closes it
    pending_ = true;
    completeRaid();
}

Routine RaidCloser::closeAfterFall() {
    co_await wait(fallTime);
    completeRaid();
}

}  // namespace kr
