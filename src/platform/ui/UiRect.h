#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

namespace kr {

// Where a UI element sits: anchors are fractions of the parent's rectangle
// (0,0 top-left to 1,1 bottom-right) and the pivot a fraction of the
// element's own. With both anchors on one point the element keeps its size
// and follows that point of the parent; with anchors apart it stretches.
// The parent is the nearest ancestor with a UiRect, else the whole canvas.
class UiRect : public Component {
public:
    enum class Anchor {
        TopLeft,
        Top,
        TopRight,
        Left,
        Center,
        Right,
        BottomLeft,
        Bottom,
        BottomRight
    };

    explicit UiRect(GameObject& owner) : Component(owner) {}
    // Fixed size at an anchor point; `offset` moves it (units, y down).
    UiRect(GameObject& owner, Anchor anchor, Vector2 offset, Vector2 size);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;     // pivot's offset from the anchors' point, units
    Vector2 sizeDelta{100, 100};  // size beyond the anchors' span, units
    // For an element at the root: trees of a higher order draw above those
    // of a lower one and take the pointer first, whenever they were made;
    // equal orders keep the order they were made in.
    int sortingOrder = 0;
    // The least the element measures across and down on the screen, in
    // points (a finger's size: 44 points is the least a control may be);
    // a smaller one grows about its pivot. 0: none.
    float minimumPoints = 0;
    // For an element at the root: it lays out in the whole canvas, under
    // the screen's insets too (a backdrop, a dimming shade), where others
    // keep to the safe area.
    bool underInsets = false;
    // For an element at the root: a screen of its own over the world, so
    // no UI drawn before it shows (it does not change what takes a pointer).
    bool hidesUiBelow = false;

    void place(Anchor anchor, Vector2 offset, Vector2 size);
    // Fills the parent, less a margin on every side.
    void stretch(float margin = 0);

    // This element's rectangle in canvas units.
    Rect rectIn(const CanvasSpace& canvas) const;
    // The rectangle this element lays itself out in.
    Rect parentRectIn(const CanvasSpace& canvas) const;
};

// The rectangle of any UI object: its own UiRect's, or else its parent's
// (at the root, the canvas's safe area).
Rect layoutRectOf(const GameObject& object, const CanvasSpace& canvas);

}  // namespace kr
