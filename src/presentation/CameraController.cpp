/*
 * Records the rig's world position in onBegin; ResetCamera writes it back, however often
 * SetCameraPosition has moved the rig since.
 */
#include "presentation/CameraController.h"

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

}  // namespace kr
