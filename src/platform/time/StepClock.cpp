#include "platform/time/StepClock.h"

#include <cmath>

namespace kr {

int StepClock::advance(double elapsed) {
    if (elapsed > 0 && std::isfinite(elapsed)) owed_ += elapsed;
    int steps = 0;
    while (owed_ >= kStep && steps < kMostSteps) {
        owed_ -= kStep;
        ++steps;
    }
    // Time beyond the catch-up is dropped, all but what is owed to the
    // next step.
    if (owed_ >= kStep) owed_ = std::fmod(owed_, kStep);
    return steps;
}

void StepClock::reset() {
    owed_ = kStep / 2;
}

}  // namespace kr
