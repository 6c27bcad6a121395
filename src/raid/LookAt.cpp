/*
 * Each update aims the character at a point derived from its target but sharing its own coordinate
 * on the chosen axis, so with Axis::Y it turns without tilting.
 */
#include "raid/LookAt.h"

#include "platform/time/Time.h"

namespace kr {

void LookAt::SetLookAtTarget(GameObject& lookTarget) {
    pendingTarget_ = lookTarget;
    pendingSince_ = time().frameCount();
}

void LookAt::onUpdate() {
    // A target set in frame 10 is taken up by the first update after that frame.
    if (pendingTarget_ && time().frameCount() > pendingSince_) {
        target = pendingTarget_;
        pendingTarget_.reset();
    }
    // Reverse negates the target's world coordinates: on Axis::Y, x 3, z 4 becomes x -3, z -4.
    lookAtValue = lookAtType == LookAtType::Normal ? 1 : -1;
    const Vector3 t = target->transform().position();
    const Vector3 p = transform().position();
    const float v = static_cast<float>(lookAtValue);
    switch (axis) {
        case Axis::X:
            tempPosition = {p.x, t.y * v, t.z * v};
            break;
        case Axis::Y:
            tempPosition = {t.x * v, p.y, t.z * v};
            break;
        case Axis::Z:
            tempPosition = {t.x * v, t.y * v, p.z};
            break;
    }
    const Vector3 facing = tempPosition - p;
    if (facing.length() < 1e-6f) return;  // standing on the aim point: keep the facing
    transform().setRotation(Quaternion::lookRotation(facing));
}

}  // namespace kr
