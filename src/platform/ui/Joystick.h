#pragma once

#include "platform/core/Color.h"
#include "platform/core/Hook.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace kr {

struct Rect;

// An on-screen stick: a round area (the circle inside its UiRect) and a
// thumb. A pointer that goes down inside the circle drags it; the value is
// the thumb's offset from the centre in radii, x right and y up, kept
// inside the unit circle, and (0, 0) once released. Each pointer drags at
// most one stick, so two sticks work at once.
class Joystick : public Behaviour {
public:
    using Behaviour::Behaviour;

    Vector2 value() const { return value_; }
    float horizontal() const { return value_.x; }
    float vertical() const { return value_.y; }
    bool dragging() const { return dragging_; }

    // Raised every frame while dragged, after the value was updated.
    Hook<> onDrag;
    // Raised once when the drag ends (pointer up, or the stick turned off).
    Hook<> onRelease;

    float thumbSize = 0.45f;  // thumb diameter, as a fraction of the area's
    Color rimColor = {1, 1, 1, 0.55f};
    Color areaColor = {0.02f, 0.03f, 0.08f, 0.4f};
    Color thumbColor = {1, 1, 1, 0.85f};

    // Pointer plumbing, called by the pointer router (canvas units).
    bool inside(const Rect& area, Vector2 point) const;
    void beginDrag(const Rect& area, Vector2 point);
    void drag(const Rect& area, Vector2 point);
    void endDrag();
    // Holds the stick at a value as a drag would (a keyboard standing in
    // for the thumb); endDrag lets go.
    void holdValue(Vector2 value);

    void onUpdate() override;
    void onDisabled() override { endDrag(); }

private:
    Vector2 value_;
    bool dragging_ = false;
};

}  // namespace kr
