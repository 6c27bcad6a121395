#pragma once

#include <cstddef>

namespace kr {

struct FrontEndInput;

// What the page saw since the last frame, as the page's script queues it:
// records of four numbers (kind, id, x, y). Positions are in the canvas's
// own pixels, so the engine sees the same pixels it paints.
enum class PageEventKind {
    PointerDown = 1,  // id: the browser's pointer id, or -1 for the mouse
    PointerMove = 2,
    PointerUp = 3,
    PointerCancel = 4,  // the browser took the pointer (a system gesture)
    KeyDown = 5,        // id: the key's DOM key code
    KeyUp = 6,
    Resize = 7,  // x, y: the canvas's new size in its pixels; id: canvas pixels a point
    Back = 8,    // the browser's or the phone's back
    // The screen's safe area, in the canvas's pixels from each edge; it
    // follows the Resize it belongs to.
    InsetsTopLeft = 9,       // x: the left inset, y: the top one
    InsetsBottomRight = 10,  // x: the right inset, y: the bottom one
    Hidden = 11,             // the page went out of sight (another tab, the screen off)
    Shown = 12,              // ... and came back
};

inline constexpr std::size_t kPageEventWords = 4;

// Hands `count` records to the input and the screen: the mouse is
// pointer 0 and each finger a pointer from 1, as on the desktop, so two
// thumbs work two joysticks; a cancelled pointer is released where it was
// last seen; the back button is the back key; the page hidden and shown is
// the game going out of sight and coming back.
void applyPageEvents(FrontEndInput& into, const float* records, std::size_t count);

}  // namespace kr
