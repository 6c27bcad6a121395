#pragma once

#include <map>

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace kr {

class Button;
class Camera;
class GameObject;
class Joystick;
class Scene;

// Sends the frame's pointer events where they belong, in the input phase.
// A press goes to the topmost UI under it first; a joystick or a button
// there keeps that pointer until it goes up (a button clicks if the
// pointer goes up over it). A press that no UI takes is a tap on the
// world: the ray from the main camera through it hits the nearest
// TapBounds, and that object's behaviours get their tapped step.
class PointerRouter {
public:
    void route(Scene& scene, const std::vector<PointerEvent>& events, const CanvasSpace& canvas);

    // Whether some UI element holds this pointer.
    bool captured(int pointer) const { return captures_.count(pointer) != 0; }

private:
    struct Capture {
        Ref<Joystick> joystick;
        Ref<Button> button;
    };
    void press(Scene& scene, const PointerEvent& e, const CanvasSpace& canvas);
    void move(const PointerEvent& e, const CanvasSpace& canvas);
    void release(Scene& scene, const PointerEvent& e, const CanvasSpace& canvas);
    void dropLost();

    std::map<int, Capture> captures_;
};

// The object nearest the camera whose tap bounds the ray through a
// viewport point hits, or nullptr.
GameObject* pickObject(const Scene& scene, const Camera& camera, Vector2 viewport);
// What a finger at `point` (canvas units) taps: the object whose shape is
// under it, as pickObject; else, of the bounds given a finger's least
// area (TapBounds::minimumPoints), the one whose area holds the point
// with its centre nearest; else nullptr.
GameObject* pickForFinger(const Scene& scene, const Camera& camera, const CanvasSpace& canvas,
                          Vector2 point);

}  // namespace kr
