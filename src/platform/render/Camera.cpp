/*
 * Converts points between world, camera and viewport space, and picks the scene's main camera.
 * Both viewport directions scale by the half extents that halfHeightAtUnitDepth derives from the
 * field of view and the screen's aspect, so viewportToWorldPoint undoes worldToViewportPoint
 * except at near-zero depth. Those extents are worked out again on each call, not stored.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/PortableMath.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

namespace kr {

float Camera::halfHeightAtUnitDepth() const {
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    // Pi / 360 halves the angle and turns it into radians: 60 degrees gives tan(30°), about 0.577.
    const float half = math::tan(fov * 3.14159265f / 360.0f);
    const float a = aspect();
    // With minAspect 1.5 on a 0.75 screen the half height doubles, so the half width stays half *
    // 1.5. Testing a > 0 avoids dividing by zero.
    return a > 0 && a < minAspect ? half * minAspect / a : half;
}

float Camera::aspect() const {
    return gameObject().services().screen().aspect();
}

Vector3 Camera::worldToCameraPoint(Vector3 world) const {
    const Transform& t = transform();
    return t.rotation().inverse() * (world - t.position());
}

Vector3 Camera::cameraToWorldPoint(Vector3 local) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector2 Camera::projectCameraPoint(Vector3 p) const {
    const float h = halfHeightAtUnitDepth();
    const float w = h * aspect();
    return {0.5f + p.x / (p.z * w) * 0.5f, 0.5f + p.y / (p.z * h) * 0.5f};
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Vector3 p = worldToCameraPoint(world);
    // Avoids dividing by a depth near zero. Points behind the camera still project, mirrored and
    // with negative z, so callers must check z.
    if (std::abs(p.z) < 1e-6f) return {0.5f, 0.5f, 0};
    const Vector2 v = projectCameraPoint(p);
    return {v.x, v.y, p.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    const float h = halfHeightAtUnitDepth();
    const float w = h * aspect();
    const float depth = viewport.z;
    const Vector3 local{(viewport.x * 2 - 1) * w * depth, (viewport.y * 2 - 1) * h * depth, depth};
    return cameraToWorldPoint(local);
}

Ray Camera::viewportPointToRay(Vector2 viewport) const {
    const Vector3 origin = transform().position();
    // Any positive depth gives the same direction; zero would put the point on the origin, leaving
    // nothing to normalise.
    const Vector3 through = viewportToWorldPoint({viewport.x, viewport.y, 1});
    return {origin, (through - origin).normalized()};
}

void Camera::copyTo(GameObject& target) const {
    auto& copy = target.addComponent<Camera>();
    copy.fieldOfView = fieldOfView;
    copy.minAspect = minAspect;
    copy.nearClip = nearClip;
    copy.farClip = farClip;
    copy.setEnabled(enabled());
}

float Camera::pixelsPerMetre(float depth, float screenHeight) const {
    if (depth <= 0) return 0;
    return screenHeight / (2 * halfHeightAtUnitDepth() * depth);
}

}  // namespace kr

#include "platform/scene/Scene.h"

namespace kr {

Camera* findMainCamera(const Scene& scene) {
    for (const auto& object : scene.objects())
        for (Camera* camera : object->getComponents<Camera>())
            if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

}  // namespace kr
