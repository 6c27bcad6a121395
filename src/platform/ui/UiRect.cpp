/*
 * Turns anchors, pivot, offset and size into a rectangle in canvas units. Nothing is cached:
 * rectIn asks parentRectIn, which climbs through layoutRectOf, and that calls rectIn again on the
 * next ancestor with a UiRect, until the root falls back to the canvas. A change to an ancestor
 * therefore shows in the next call.
 */
#include "platform/ui/UiRect.h"

#include "platform/scene/GameObject.h"

#include <algorithm>

namespace kr {

namespace {
Vector2 anchorPoint(UiRect::Anchor anchor) {
    // Right is 5: column 2, row 1, so the point (1, 0.5).
    const int i = static_cast<int>(anchor);
    const int column = i % 3, row = i / 3;  // anchors run in rows of three
    return {0.5f * static_cast<float>(column), 0.5f * static_cast<float>(row)};
}
}  // namespace

UiRect::UiRect(GameObject& owner, Anchor anchor, Vector2 offset, Vector2 size) : Component(owner) {
    place(anchor, offset, size);
}

void UiRect::place(Anchor anchor, Vector2 offset, Vector2 size) {
    anchorMin = anchorMax = pivot = anchorPoint(anchor);
    anchoredPosition = offset;
    sizeDelta = size;
}

void UiRect::stretch(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    // In a parent 200 wide, a margin of 10 gives a width of 180 starting at 10.
    sizeDelta = {-2 * margin, -2 * margin};
}

Rect UiRect::parentRectIn(const CanvasSpace& canvas) const {
    const Transform* parent = transform().parent();
    if (parent) return layoutRectOf(parent->gameObject(), canvas);
    return underInsets ? canvas.bounds() : canvas.safe;
}

Rect UiRect::rectIn(const CanvasSpace& canvas) const {
    const Rect p = parentRectIn(canvas);
    const Vector2 spanMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Vector2 span{(anchorMax.x - anchorMin.x) * p.width,
                       (anchorMax.y - anchorMin.y) * p.height};
    Vector2 size = span + sizeDelta;
    // Raised before the origin is worked out, so the extra size spreads about the pivot.
    if (minimumPoints > 0) {
        const float least = canvas.unitsFor(minimumPoints);
        size = {std::max(size.x, least), std::max(size.y, least)};
    }
    const Vector2 pivotAt = spanMin + span.scaled(pivot) + anchoredPosition;
    const Vector2 origin = pivotAt - size.scaled(pivot);
    return {origin.x, origin.y, size.x, size.y};
}

Rect layoutRectOf(const GameObject& object, const CanvasSpace& canvas) {
    if (const auto* rect = object.getComponent<UiRect>()) return rect->rectIn(canvas);
    const Transform* parent = object.transform().parent();
    return parent ? layoutRectOf(parent->gameObject(), canvas) : canvas.safe;
}

}  // namespace kr
