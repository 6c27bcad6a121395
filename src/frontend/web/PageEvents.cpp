/*
 * Turns the flat array of floats queued by the page into calls on the input and changes to the
 * screen and the flags of FrontEndInput. Records are applied strictly in order, and each pointer
 * position is converted with the screen as it stands at that moment, so a resize affects the
 * pointer records after it in the same batch.
 */
#include "frontend/web/PageEvents.h"

#include <algorithm>
#include <optional>

#include "frontend/FrontEnd.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace kr {

namespace {

// Letters rely on Key listing A to Z in a row: code 67, 'C', gives Key::A + 2. Codes not listed
// give nothing, and the caller ignores them.
std::optional<Key> keyForDomCode(int code) {
    if (code >= 'A' && code <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (code - 'A'));
    switch (code) {
        case 27:
            return Key::Escape;
        case 13:
            return Key::Enter;
        case 32:
            return Key::Space;
        case 37:
            return Key::Left;
        case 38:
            return Key::Up;
        case 39:
            return Key::Right;
        case 40:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

// The remainder keeps fingers within 1 to 1000, clear of the mouse at 0: id 5 becomes 6, id 1003
// becomes 4.
int pointerFor(int browserId) {
    return browserId < 0 ? 0 : 1 + browserId % 1000;
}

// A resize's id word carries the page's pixels per point (its device pixel
// ratio); every other event's, its pointer or key.
void applyOne(FrontEndInput& into, PageEventKind kind, int id, Vector2 pixels, float pixelRatio) {
    Input& input = into.input;
    // Worked out for every kind but used by the pointer cases alone; for the others the two
    // numbers are a size, insets or nothing of use.
    const Vector2 at = onPointerGrid(CanvasSpace::forScreen(into.screen).toCanvas(pixels));
    switch (kind) {
        case PageEventKind::PointerDown:
            input.pressPointer(pointerFor(id), at);
            break;
        case PageEventKind::PointerMove:
            input.movePointer(pointerFor(id), at);
            break;
        case PageEventKind::PointerUp:
        case PageEventKind::PointerCancel:
            input.releasePointer(pointerFor(id), at);
            break;
        case PageEventKind::KeyDown:
            if (const auto key = keyForDomCode(id)) input.pressKey(*key);
            break;
        case PageEventKind::KeyUp:
            if (const auto key = keyForDomCode(id)) input.releaseKey(*key);
            break;
        case PageEventKind::Resize:
            // A size under one pixel leaves the old screen in place. The insets are carried over
            // because the whole Screen is replaced, and the ratio is held to 1 to 8, so 0.5
            // becomes 1.
            if (pixels.x >= 1 && pixels.y >= 1)
                into.screen = Screen{static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                                     std::clamp(pixelRatio, 1.0f, 8.0f), into.screen.insets};
            break;
        case PageEventKind::InsetsTopLeft:
            // Negative insets count as none. The right and bottom sides keep their values until
            // their own record comes.
            into.screen.insets.left = std::max(pixels.x, 0.0f);
            into.screen.insets.top = std::max(pixels.y, 0.0f);
            break;
        case PageEventKind::InsetsBottomRight:
            into.screen.insets.right = std::max(pixels.x, 0.0f);
            into.screen.insets.bottom = std::max(pixels.y, 0.0f);
            break;
        case PageEventKind::Back:
            // Back arrives as a single event with no release, so both halves are made here and the
            // key is not left held down.
            input.pressKey(kBackKey);
            input.releaseKey(kBackKey);
            break;
        case PageEventKind::Hidden:
            into.wentAway = true;
            break;
        case PageEventKind::Shown:
            // Nothing here clears wentAway, so a batch that hides and shows the page leaves both
            // flags set.
            into.cameBack = true;
            into.needsRepaint = true;
            break;
    }
}

}  // namespace

void applyPageEvents(FrontEndInput& into, const float* records, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // The count is in records, not floats, so the array must hold count * 4 floats; record 2
        // starts at float 8.
        const float* r = records + i * kPageEventWords;
        const int kind = static_cast<int>(r[0]);
        // Checked before the cast to the enum: a kind such as 0 or 13 skips that record, and the
        // rest still run.
        if (kind < 1 || kind > static_cast<int>(PageEventKind::Shown)) continue;
        // The second word goes in twice, cut to an integer as the id and whole as the pixel ratio,
        // since a ratio of 1.5 would otherwise become 1.
        applyOne(into, static_cast<PageEventKind>(kind), static_cast<int>(r[1]), {r[2], r[3]},
                 r[1]);
    }
}

}  // namespace kr
