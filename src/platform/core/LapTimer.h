#pragma once

#include <chrono>

namespace kr {

// Wall time in laps, for the frames' profiles: each lap is the time since
// the last one (or since the timer was made), in microseconds.
class LapTimer {
public:
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(now - last_).count();
        last_ = now;
        return us;
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace kr
