/*
 * Shows the raid clock in whole seconds rounded up: 0.2 left reads 1, and anything below zero
 * reads 0.
 */
#include "scenes/behaviours/RaidSeconds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "match/RaidTimer.h"
#include "platform/ui/Text.h"

namespace kr {

void RaidSeconds::onLateUpdate() {
    const float left = std::max(0.0f, clock->timerDuration);
    const std::string shown = std::to_string(static_cast<int>(std::ceil(left)));
    if (text->text() != shown) text->setText(shown);
}

}  // namespace kr
