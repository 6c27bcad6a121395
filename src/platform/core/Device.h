#pragma once

#include <array>

#include "platform/core/Hook.h"

namespace kr {

// How long the phone buzzes: a tick for a touch, a longer buzz for a hold
// or a player going out.
enum class Buzz { Short, Long };

// The phone itself: vibration, which the player may switch off. The
// browser's front end buzzes the phone and says whether it has a motor to
// buzz (hasMotor); the desktop has nothing to buzz; headless runs count
// each kind.
class Device {
public:
    void vibrate(Buzz buzz) {
        if (!vibrationOn_) return;
        ++vibrations_[static_cast<std::size_t>(buzz)];
        vibrated.raise(buzz);
    }
    int vibrations() const { return vibrations_[0] + vibrations_[1]; }
    int vibrations(Buzz buzz) const { return vibrations_[static_cast<std::size_t>(buzz)]; }

    void setVibrationOn(bool on) { vibrationOn_ = on; }
    bool vibrationOn() const { return vibrationOn_; }
    // Whether a buzz reaches anything the player can feel: a switch for
    // it is offered only then.
    void setHasMotor(bool has) { hasMotor_ = has; }
    bool hasMotor() const { return hasMotor_; }

    Hook<Buzz> vibrated;

private:
    std::array<int, 2> vibrations_{};
    bool vibrationOn_ = true;
    bool hasMotor_ = false;
};

}  // namespace kr
