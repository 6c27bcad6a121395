#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Moves the camera rig to a point and puts it back where it stood at the
// first frame; the rig's rotation is never touched.
class CameraController : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> cameraHandler;

    void onBegin() override;

    void SetCameraPosition(Vector3 position);
    // Before the first frame this is the origin.
    void ResetCamera();

private:
    Vector3 startPosition;  // world metres
};

}  // namespace kr
