#pragma once

#include <vector>

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class CameraController;

// Turns the moments of the stadium tour into hooks, and plays the tour: at
// its first frame the camera rig cuts to the first of `stops` (onStart),
// glides through the others (playerSwitch as it passes the middle one) and
// home to where it stood, and the tour ends (onEnd). It runs in frame
// time, so a game held still for it (its time scale 0) is toured all the
// same. Skip ends it at once, the rig home.
class StadiumTourController : public Behaviour {
public:
    explicit StadiumTourController(GameObject& owner);

    Hook<> onStart;
    Hook<> playerSwitch;
    Hook<> onEnd;
    Ref<CameraController> camera;  // empty: a relay only, no tour of its own
    std::vector<Vector3> stops;    // world metres of the rig, in order
    float secondsPerStop = 1.6f;   // of frame time, from one stop to the next

    void OnStart() { onStart.raise(); }
    void PlayerSwitch() { playerSwitch.raise(); }
    void OnEnd() { onEnd.raise(); }

    void onBegin() override;
    void Skip();
    bool touring() const { return isRoutineRunning("Tour"); }

private:
    Routine tour();
    RoutineHandle tour_;
};

}  // namespace kr
