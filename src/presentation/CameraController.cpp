/*
 * Moves the rig at once or by a routine that writes its position frame by frame. onBegin records
 * the start that ResetCamera and GlideBack return to. CutTo, GlideTo and GlideBack stop the
 * running glide first, so no two glides write the position together.
 */
#include "presentation/CameraController.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace kr {

void CameraController::onBegin() {
    startPosition = cameraHandler->transform().position();
}

void CameraController::SetCameraPosition(Vector3 position) {
    cameraHandler->transform().setPosition(position);
}

void CameraController::ResetCamera() {
    cameraHandler->transform().setPosition(startPosition);
}

void CameraController::CutTo(Vector3 position) {
    stopRoutine(glide_);
    SetCameraPosition(position);
}

void CameraController::GlideTo(Vector3 position) {
    stopRoutine(glide_);
    glide_ = startRoutine("Glide", glide(position, false));
}

void CameraController::GlideBack() {
    stopRoutine(glide_);
    glide_ = startRoutine("Glide", glide(startPosition, true));
}

Routine CameraController::glide(Vector3 to, bool home) {
    const Vector3 from = cameraHandler->transform().position();
    float t = 0;
    // The body runs at least once, so with glideSeconds at 0 the rig arrives on the next frame.
    do {
        co_await nextFrame();
        t += time().deltaTime();
        const float x = glideSeconds > 0 ? std::clamp(t / glideSeconds, 0.0f, 1.0f) : 1.0f;
        // Eased: a quarter of the time covers about 0.16 of the way.
        SetCameraPosition(from + (to - from) * (x * x * (3 - 2 * x)));
    } while (t < glideSeconds);
    if (home) ResetCamera();
}

}  // namespace kr
