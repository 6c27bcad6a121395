/*
 * Plays the tour as a single routine over a path made of the stops and, last, the rig's starting
 * position. The routine's own end and Skip both reset the camera before raising onEnd.
 */
#include "presentation/StadiumTourController.h"

#include <algorithm>

#include "platform/time/Time.h"
#include "presentation/CameraController.h"

namespace kr {

StadiumTourController::StadiumTourController(GameObject& owner) : Behaviour(owner) {
    defineOperation("OnStart", [this] { OnStart(); });
    defineOperation("PlayerSwitch", [this] { PlayerSwitch(); });
    defineOperation("OnEnd", [this] { OnEnd(); });
    defineOperation("Skip", [this] { Skip(); });
}

void StadiumTourController::onBegin() {
    if (camera && !stops.empty()) tour_ = startRoutine("Tour", tour());
}

void StadiumTourController::Skip() {
    if (!touring()) return;
    stopRoutine(tour_);
    camera->ResetCamera();
    OnEnd();
}

Routine StadiumTourController::tour() {
    std::vector<Vector3> path = stops;
    // Read before CutTo, so it is where the rig stood.
    path.push_back(camera->cameraHandler->transform().position());  // home, last
    camera->CutTo(path.front());
    OnStart();
    // With four stops the path has five points and middle is 2, so playerSwitch comes on reaching
    // the third stop.
    const std::size_t middle = path.size() / 2;
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        const Vector3 from = path[leg - 1], to = path[leg];
        float t = 0;
        do {
            co_await nextFrame();
            t += time().frameTime();
            const float x = secondsPerStop > 0 ? std::clamp(t / secondsPerStop, 0.0f, 1.0f) : 1;
            // The curve eases in and out of each leg: x = 0.25 gives about 0.16 of the way.
            camera->SetCameraPosition(from + (to - from) * (x * x * (3 - 2 * x)));
        } while (t < secondsPerStop);
        if (leg == middle) PlayerSwitch();
    }
    camera->ResetCamera();
    OnEnd();
}

}  // namespace kr
