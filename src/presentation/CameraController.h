#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Moves the camera rig to a point and puts it back where it stood at the
// first frame; the rig's rotation is never touched. A glide makes the same
// move smoothly, over `glideSeconds` of game time, easing in and out; a new
// glide starts from wherever the last one left the rig.
class CameraController : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> cameraHandler;
    float glideSeconds = 0.8f;  // of game time, for a whole glide

    void onBegin() override;

    void SetCameraPosition(Vector3 position);
    // Before the first frame this is the origin.
    void ResetCamera();

    // At once, stopping a glide under way.
    void CutTo(Vector3 position);
    void GlideTo(Vector3 position);  // world metres
    // Glides back to the start and ends on ResetCamera.
    void GlideBack();

private:
    Routine glide(Vector3 to, bool home);

    Vector3 startPosition;  // world metres
    RoutineHandle glide_;
};

}  // namespace kr
