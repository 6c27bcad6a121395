#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/Key.h"

namespace kr {

// One thing a pointer (the mouse, a finger) did, in canvas units.
struct PointerEvent {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Press;
    int pointer = 0;  // which pointer: 0 the mouse, fingers from 1
    Vector2 position;
};

// What the player did since the last frame. Front ends (and scripted
// players) press keys and move pointers between frames; the frame's input
// phase makes them this frame's key-downs and pointer events.
class Input {
public:
    void pressKey(Key key);
    void releaseKey(Key key);

    // Went down this frame.
    bool keyDown(Key key) const { return down_[index(key)]; }
    // Held at this frame.
    bool key(Key key) const { return held_[index(key)]; }
    bool backKeyDown() const { return keyDown(kBackKey); }

    void pressPointer(int pointer, Vector2 position) {
        pending_.push_back({PointerEvent::Kind::Press, pointer, position});
    }
    void movePointer(int pointer, Vector2 position) {
        pending_.push_back({PointerEvent::Kind::Move, pointer, position});
    }
    void releasePointer(int pointer, Vector2 position) {
        pending_.push_back({PointerEvent::Kind::Release, pointer, position});
    }
    // This frame's pointer events, in the order they happened.
    const std::vector<PointerEvent>& pointerEvents() const { return events_; }

    // The frame's input phase.
    void beginFrame();

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::array<bool, kKeys> pendingDown_{};
    std::array<bool, kKeys> pendingHeld_{};
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> held_{};
    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> events_;
};

}  // namespace kr
