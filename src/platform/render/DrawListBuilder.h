#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"

namespace kr {

class Scene;
class Camera;

// Turns the scene into this frame's draw list for the engine's screen: every enabled
// renderer and world text on an active object, seen by the main camera
// (none: no world), then every enabled image, joystick and text on the
// canvas. Disabled components and inactive objects are not drawn.
DrawList buildDrawList(const Scene& scene);

// The two halves, for front ends and tests that want one.
void addWorld(DrawList& list, const Scene& scene, const Camera& camera);
void addUi(DrawList& list, const Scene& scene);

}  // namespace kr
