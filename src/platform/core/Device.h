#pragma once

#include "platform/core/Hook.h"

namespace kr {

// The phone itself: vibration. Front ends show it as they can (the desktop
// flashes the window's edge); headless runs count it.
class Device {
public:
    void vibrate() {
        ++vibrations_;
        vibrated.raise();
    }
    int vibrations() const { return vibrations_; }

    Hook<> vibrated;

private:
    int vibrations_ = 0;
};

}  // namespace kr
