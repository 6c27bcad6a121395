/*
 * Hangs the main camera from a new rig that carries the two behaviours moving it, and leaves the
 * lens, the controller and the umpire's shot in parts.camera.
 */
#include "scenes/match/MatchCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "presentation/CameraController.h"
#include "presentation/UmpireCamera.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchTuning.h"

namespace kr {

void buildCameraRig(Scene& scene, MatchParts& parts) {
    GameObject& rig = scene.createObject("Camera Rig");
    // buildCourt makes this camera, so it runs first; without one the rig is still built and the
    // lens stays unset.
    if (Camera* camera = findMainCamera(scene)) {
        camera->transform().setParent(&rig.transform(), true);
        parts.camera.lens = camera->gameObject();
    }
    auto& controller = rig.addComponent<CameraController>();
    controller.cameraHandler = rig;
    controller.glideSeconds = parts.tuning.cameraGlideSeconds;
    parts.camera.controller = controller;
    auto& umpireShot = rig.addComponent<UmpireCamera>();
    umpireShot.seconds = parts.tuning.umpireShotSeconds;
    parts.camera.umpireShot = umpireShot;
}

}  // namespace kr
