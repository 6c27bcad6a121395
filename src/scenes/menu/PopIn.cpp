/*
 * Restarts a timer whenever its object is enabled and turns it into the content's visibility and
 * size.
 */
#include "scenes/menu/PopIn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/time/Time.h"
#include "platform/ui/UiRect.h"

namespace kr {

void PopIn::onEnabled() {
    shownFor_ = 0;
    content->setActive(false);
}

void PopIn::onUpdate() {
    // Tested before time is added, so the frame that passes the end still runs, with grown clamped
    // to 1.
    if (shownFor_ > delay + growFor) return;
    shownFor_ += time().deltaTime();
    const float grown = std::clamp((shownFor_ - delay) / growFor, 0.0f, 1.0f);
    if (shownFor_ < delay) return;
    content->setActive(true);
    // From 60 % to full, overshooting by a tenth half-way.
    const float scale = 0.6f + 0.4f * grown + 0.1f * std::sin(grown * std::numbers::pi_v<float>);
    rect->sizeDelta = size * scale;
}

}  // namespace kr
