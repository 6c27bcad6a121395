/*
 * Runs one glide at a time: either move stops the current routine before starting its own, which
 * eases from the rig's position at that moment.
 */
#include "scenes/match/behaviours/CameraGlide.h"

#include <algorithm>

#include "platform/time/Time.h"
#include "presentation/CameraController.h"

namespace kr {

void CameraGlide::onBegin() {
    home_ = controller->cameraHandler->transform().position();
}

void CameraGlide::MoveTo(Vector3 position) {
    stopRoutine(glide_);
    glide_ = startRoutine("Glide", glide(position, false));
}

void CameraGlide::MoveBack() {
    stopRoutine(glide_);
    glide_ = startRoutine("Glide", glide(home_, true));
}

Routine CameraGlide::glide(Vector3 to, bool home) {
    const Vector3 from = controller->cameraHandler->transform().position();
    float t = 0;
    do {
        co_await nextFrame();
        t += time().deltaTime();
        // The clamp lands the last frame exactly on `to`; zero seconds arrives in one frame
        // without dividing.
        const float x = seconds > 0 ? std::clamp(t / seconds, 0.0f, 1.0f) : 1.0f;
        // A quarter of the time covers about 0.16 of the way.
        controller->SetCameraPosition(from + (to - from) * (x * x * (3 - 2 * x)));
    } while (t < seconds);
    if (home) controller->ResetCamera();
}

}  // namespace kr
