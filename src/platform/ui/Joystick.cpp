/*
 * Turns pointer positions into a stick value; dragging_ gates drag(), the per-frame onDrag and the
 * single onRelease.
 */
#include "platform/ui/Joystick.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace kr {

namespace {
float radiusOf(const Rect& area) {
    return std::min(area.width, area.height) / 2;
}
}  // namespace

bool Joystick::inside(const Rect& area, Vector2 point) const {
    return (point - area.center()).length() <= radiusOf(area);
}

void Joystick::beginDrag(const Rect& area, Vector2 point) {
    dragging_ = true;
    drag(area, point);
}

void Joystick::drag(const Rect& area, Vector2 point) {
    if (!dragging_) return;
    const float radius = radiusOf(area);
    // An empty area keeps the last value, avoiding division by zero.
    if (radius <= 0) return;
    const Vector2 offset = point - area.center();
    // Canvas y points down, so it is negated: radius 50, offset (30, -40) gives (0.6, 0.8).
    Vector2 v{offset.x / radius, -offset.y / radius};
    const float length = v.length();
    if (length > 1) v = v / length;
    value_ = v;
}

void Joystick::holdValue(Vector2 value) {
    const float length = value.length();
    value_ = length > 1 ? value / length : value;
    dragging_ = true;
}

void Joystick::endDrag() {
    if (!dragging_) return;
    dragging_ = false;
    value_ = {};
    // State is already reset, so listeners read (0, 0) and a nested endDrag() does nothing.
    onRelease.raise();
}

void Joystick::onUpdate() {
    if (dragging_) onDrag.raise();
}

}  // namespace kr
