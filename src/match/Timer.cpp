#include "match/Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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
    // Minutes and two-digit seconds, "4:09". The last frame of a half takes
    // the time a little below 0 and the seconds counter can dip below 0 for
    // one frame: the board never shows -1. The frame the counter wraps it
    // holds 60, which reads as the next minute's ":00".
    int wholeMinutes = static_cast<int>(std::max(0.0f, minutes));
    int wholeSeconds = static_cast<int>(std::floor(std::max(0.0f, seconds)));
    if (wholeSeconds >= 60) {
        wholeMinutes += wholeSeconds / 60;
        wholeSeconds %= 60;
    }
    minute->setText(std::to_string(wholeMinutes));
    char twoDigits[12];
    std::snprintf(twoDigits, sizeof twoDigits, "%02d", wholeSeconds);
    second->setText(twoDigits);
}

}  // namespace kr
