/*
 * Spins the menu's coin by squeezing its width each frame, then shows the side read from the toss.
 */
#include "scenes/menu/CoinFlip.h"

#include <cmath>
#include <numbers>

#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "setup/Toss.h"

namespace kr {

void CoinFlip::onEnabled() {
    inAir_ = 0;
    coin->sizeDelta = {size, size};
    face->setText("");
}

void CoinFlip::onUpdate() {
    // Once landed, the result stays untouched until onEnabled zeroes inAir_; the toss is read at
    // landing, not at the start.
    if (inAir_ >= spinFor) return;
    inAir_ += time().deltaTime();
    if (inAir_ >= spinFor) {
        coin->sizeDelta = {size, size};
        face->setText(toss->tossCalculations == 0 ? "HEADS" : "TAILS");
        return;
    }
    // Seen edge-on twice a turn: the coin narrows to nothing and widens again.
    const float angle = inAir_ * turns * std::numbers::pi_v<float>;
    coin->sizeDelta = {size * std::abs(std::cos(angle)), size};
    face->setText(static_cast<int>(angle / std::numbers::pi_v<float>) % 2 == 0 ? "H" : "T");
}

}  // namespace kr
