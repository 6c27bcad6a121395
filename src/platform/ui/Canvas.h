#pragma once

#include <algorithm>

#include "platform/core/Vector2.h"
#include "platform/render/Screen.h"

namespace kr {

// Reference size of the UI canvas: a 16:9 layout of 1280 x 720 units.
inline constexpr float kCanvasWidth = 1280;
inline constexpr float kCanvasHeight = 720;

// An axis-aligned rectangle in canvas units, origin top-left, y down.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

// How the canvas sits on a screen: one uniform scale so a layout of
// `layoutWidth` x 720 units fits whole in the screen's safe area (1280 by
// default: a 16:9 layout),
// and the canvas grown along the longer side so elements anchored to an
// edge follow the window's edges. A scene whose layout fits in a narrower
// width keeps its elements' size in a tall window instead of shrinking.
struct CanvasSpace {
    float scale = 1;  // pixels per canvas unit
    float width = kCanvasWidth;
    float height = kCanvasHeight;
    float pixelsPerPoint = 1;  // the screen's (see Screen)
    // The part of the canvas clear of the screen's insets, where the UI's
    // elements lay out (all of it on a screen without insets).
    Rect safe{0, 0, kCanvasWidth, kCanvasHeight};

    static CanvasSpace forScreen(const Screen& screen, float layoutWidth = kCanvasWidth) {
        const float w = static_cast<float>(std::max(screen.width, 1));
        const float h = static_cast<float>(std::max(screen.height, 1));
        const Insets& in = screen.insets;
        // Insets that would leave less than half the screen are not a phone's.
        const float left = std::clamp(in.left, 0.0f, w / 4);
        const float right = std::clamp(in.right, 0.0f, w / 4);
        const float top = std::clamp(in.top, 0.0f, h / 4);
        const float bottom = std::clamp(in.bottom, 0.0f, h / 4);
        // The layout fits whole in the safe area.
        const float scale = std::min((w - left - right) / std::max(layoutWidth, 1.0f),
                                     (h - top - bottom) / kCanvasHeight);
        const Rect safe{left / scale, top / scale, (w - left - right) / scale,
                        (h - top - bottom) / scale};
        return {scale, w / scale, h / scale, std::max(screen.pixelsPerPoint, 0.1f), safe};
    }
    // Canvas units that measure `points` on the screen.
    float unitsFor(float points) const { return points * pixelsPerPoint / scale; }
    Rect bounds() const { return {0, 0, width, height}; }
    Vector2 toCanvas(Vector2 pixels) const { return pixels / scale; }
    Vector2 toPixels(Vector2 units) const { return units * scale; }
    // Viewport coordinates of a camera: 0..1 across, y up from the bottom.
    Vector2 toViewport(Vector2 units) const { return {units.x / width, 1 - units.y / height}; }
    Vector2 fromViewport(Vector2 viewport) const {
        return {viewport.x * width, (1 - viewport.y) * height};
    }
};

}  // namespace kr
