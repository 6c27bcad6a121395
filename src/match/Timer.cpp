#include "match/Timer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/time/Time.h"

namespace kr {

int Timer::SecondCalculator(float total) {
    const float t = total / 60.0f;
    // nearbyint rounds halves to even under the default rounding mode.
    return static_cast<int>(std::nearbyint((t - std::floor(t)) * 60.0f));
}

void Timer::onBegin() {
    seconds = static_cast<float>(SecondCalculator(timerDuration));
}

void Timer::onUpdate() {
    if (!isTimerStart) return;
    if (timerDuration >= 0) {
        const float dt = time().deltaTime();
        timerDuration -= dt;
        minutes = std::floor(timerDuration / 60.0f);
        if (seconds > 0)
            seconds -= dt;
        else
            seconds = 60;
    } else {
        isTimerStart = false;
        timeOver.raise();
    }
    show();
}

void Timer::show() {
    // The last frame of a half takes the time a little below 0, and a
    // seconds count can dip below 0 for one frame; the board never shows -1.
    minute->setText(std::to_string(static_cast<int>(std::max(0.0f, minutes))));
    second->setText(std::to_string(static_cast<int>(std::floor(std::max(0.0f, seconds)))));
}

}  // namespace kr
