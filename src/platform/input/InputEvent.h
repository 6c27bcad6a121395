#pragma once

#include <cstdint>

#include "platform/core/Vector2.h"
#include "platform/render/Screen.h"

namespace kr {

// One thing handed to the engine between frames, as it was handed: what a
// recording of a run keeps, step by step, and a replay hands in again.
struct InputEvent {
    enum class Kind : std::uint8_t {
        PointerPress,
        PointerMove,
        PointerRelease,
        KeyPress,
        KeyRelease,
        Background,  // the game went out of sight (minimised, the page hidden)
        Resize,      // the screen took a new size
        Wheel,       // a mouse's wheel turned, `id` notches (up, away from the player, above 0)
    };
    Kind kind = Kind::PointerPress;
    int id = 0;        // the pointer (0 the mouse, fingers from 1), or the key's number
    Vector2 position;  // canvas units (for Wheel, where the mouse is); for Resize the screen's
                       // width and height in pixels
    // For Resize, how many of its pixels make a point: what a control's
    // least size is reckoned in, so it decides where the controls lie.
    float pixelsPerPoint = 1;
    Insets insets = {};  // for Resize, the edges the controls keep out of

    bool operator==(const InputEvent&) const = default;
};

}  // namespace kr
