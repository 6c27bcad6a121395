/*
 * Runs one raid's countdown: Reset arms it, onUpdate lowers the time and the bar, and running out
 * disarms it.
 */
#include "match/RaidTimer.h"

#include "platform/time/Time.h"

namespace kr {

RaidTimer::~RaidTimer() {
    if (instance == this) instance = nullptr;
}

void RaidTimer::onBegin() {
    instance = this;
    timerDuration = raidTime;
}

void RaidTimer::onUpdate() {
    if (!isRaidStart) return;
    // With 0.01 left and a 0.02 frame the time drops to -0.01; the hook follows on the next
    // running frame.
    if (timerDuration >= 0) {
        timerDuration -= time().deltaTime();
        raidLine->setFillAmount(raidTime > 0 ? timerDuration / raidTime : 0.0f);
    } else {
        isRaidStart = false;
        timerStop.raise();
    }
}

void RaidTimer::Reset() {
    isRaidStart = true;
    timerDuration = raidTime;
}

void RaidTimer::RESET() {
    Ref<RaidTimer>(instance)->Reset();
}

}  // namespace kr
