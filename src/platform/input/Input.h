#pragma once

#include <array>
#include <cstddef>

#include "platform/input/Key.h"

namespace kr {

// What the player did since the last frame. Front ends (and scripted
// players) press keys between frames; the frame's input phase makes them
// this frame's key-downs.
class Input {
public:
    void pressKey(Key key);
    void releaseKey(Key key);

    // Went down this frame.
    bool keyDown(Key key) const { return down_[index(key)]; }
    // Held at this frame.
    bool key(Key key) const { return held_[index(key)]; }
    bool backKeyDown() const { return keyDown(kBackKey); }

    // The frame's input phase.
    void beginFrame();

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::array<bool, kKeys> pendingDown_{};
    std::array<bool, kKeys> pendingHeld_{};
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> held_{};
};

}  // namespace kr
