#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/InputEvent.h"
#include "platform/input/Key.h"

namespace kr {

// Front ends hand in pointer positions on a grid of an eighth of a canvas
// unit: finer than a pixel of any screen up to 10,000 pixels across, and a
// recording of them stays small (a replay writes them as whole eighths).
inline constexpr float kPointerGrid = 8;  // steps a canvas unit
inline Vector2 onPointerGrid(Vector2 p) {
    return {std::round(p.x * kPointerGrid) / kPointerGrid,
            std::round(p.y * kPointerGrid) / kPointerGrid};
}

// One thing a pointer (the mouse, a finger) did, in canvas units.
struct PointerEvent {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Press;
    int pointer = 0;  // which pointer: 0 the mouse, fingers from 1
    Vector2 position;
};

// A mouse's wheel turned, in canvas units where the mouse was.
struct WheelTurn {
    Vector2 position;
    int notches = 0;  // above 0 turned up (away from the player), below 0 down
};

// What the player did since the last frame. Front ends (and scripted
// players) press keys and move pointers between frames; the frame's input
// phase makes them this frame's key-downs and pointer events. Moves of a
// pointer that follow each other between two frames count as the last
// one: only where it ended up matters to a frame.
class Input {
public:
    void pressKey(Key key);
    void releaseKey(Key key);
    // The game went out of sight; the next frame hears it once.
    void goToBackground();
    // Hands in one event as a front end would have.
    void handIn(const InputEvent& event);

    // Went down this frame.
    bool keyDown(Key key) const { return down_[index(key)]; }
    // Held at this frame.
    bool key(Key key) const { return held_[index(key)]; }
    bool backKeyDown() const { return keyDown(kBackKey); }

    void pressPointer(int pointer, Vector2 position);
    void movePointer(int pointer, Vector2 position);
    void releasePointer(int pointer, Vector2 position);
    // This frame's pointer events, in the order they happened.
    const std::vector<PointerEvent>& pointerEvents() const { return events_; }
    void turnWheel(Vector2 position, int notches);
    // This frame's turns of the wheel, in order.
    const std::vector<WheelTurn>& wheelTurns() const { return wheels_; }
    // Whether the game went out of sight just before this frame.
    bool wentToBackground() const { return background_; }

    // Whether anything was handed in since the last frame began.
    bool handedAnything() const { return !handed_.empty(); }
    // Whether a frame is running: what is handed in then comes from the
    // game itself (a scripted player's fingers), plays again when the game
    // does, and is no part of a recording; it still reaches the next frame.
    void setMidFrame(bool midFrame) { midFrame_ = midFrame; }
    // Everything handed in for this frame from outside it, in order, as it
    // was handed.
    const std::vector<InputEvent>& frameEvents() const { return frameEvents_; }
    // The keys held as this frame began, before what came after it.
    std::vector<Key> heldKeys() const;
    // Holds `keys` from now on, as if pressed before the first frame seen
    // (a replay starting where its run had them held).
    void holdKeys(const std::vector<Key>& keys);

    // The frame's input phase.
    void beginFrame();

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    void handPointer(PointerEvent::Kind kind, InputEvent::Kind handed, int pointer,
                     Vector2 position);

    std::array<bool, kKeys> pendingDown_{};
    std::array<bool, kKeys> pendingHeld_{};
    std::array<bool, kKeys> heldAtFrame_{};
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> held_{};
    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> events_;
    std::vector<WheelTurn> pendingWheels_;
    std::vector<WheelTurn> wheels_;
    std::vector<InputEvent> handed_;  // since the last frame
    std::vector<InputEvent> frameEvents_;
    bool pendingBackground_ = false;
    bool background_ = false;
    bool midFrame_ = false;
};

}  // namespace kr
