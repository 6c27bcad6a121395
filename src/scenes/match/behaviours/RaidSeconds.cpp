/*
 * Shows the clock's time rounded up and never below 0, so 2.1 reads 3, setting the text only when
 * needed.
 */
#include "scenes/match/behaviours/RaidSeconds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "match/RaidTimer.h"
#include "platform/ui/Text.h"

namespace kr {

void RaidSeconds::onLateUpdate() {
    const int left = static_cast<int>(std::ceil(std::max(0.0f, clock->timerDuration)));
    if (left == shown_ && !text->text().empty()) return;
    shown_ = left;
    text->setText(std::to_string(left));
}

}  // namespace kr
