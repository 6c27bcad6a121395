#include "presentation/BasicLookAt.h"

namespace kr {

void BasicLookAt::onUpdate() {
    const Vector3 towards = target->transform().position() - transform().position();
    if (towards.length() < 1e-6f)
        return;  // on the target itself: no way to face, keep the rotation
    transform().setRotation(Quaternion::lookRotation(towards, Vector3::up()));
}

}  // namespace kr
