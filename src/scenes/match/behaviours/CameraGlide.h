#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class CameraController;

// Beside the camera's controller: moves the rig to a point smoothly, over
// a moment of game time (a CameraController move each frame, easing in and
// out), and back to where it stood at the first frame, ending on the
// controller's ResetCamera. A new move starts from wherever the last one
// left the rig.
class CameraGlide : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<CameraController> controller;
    float seconds = 0.8f;  // of game time, for a whole move

    void onBegin() override;
    void MoveTo(Vector3 position);  // world metres
    void MoveBack();

private:
    Routine glide(Vector3 to, bool home);

    Vector3 home_;  // where the rig stood at the first frame
    RoutineHandle glide_;
};

}  // namespace kr
