#pragma once

#include <functional>

#include "platform/core/Vector2.h"
#include "platform/ui/Canvas.h"

namespace kr {

class GameObject;
class Scene;

// Walks every object active in the hierarchy in drawing order: roots in
// creation order, each followed by its children depth-first. Later objects
// are drawn over earlier ones.
void forEachInDrawOrder(const Scene& scene, const std::function<void(GameObject&)>& visit);

// Whether an object's UI takes a pointer at `point`: an enabled button, a
// joystick's circle or an image that is a raycast target under the point.
bool takesPointerAt(const GameObject& object, const CanvasSpace& canvas, Vector2 point);

// The topmost object whose UI takes a pointer at `point`, or nullptr.
GameObject* uiHitTest(const Scene& scene, const CanvasSpace& canvas, Vector2 point);

}  // namespace kr
