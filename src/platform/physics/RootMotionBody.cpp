#include "platform/physics/RootMotionBody.h"

#include "platform/physics/Rigidbody.h"

namespace kr {

void RootMotionBody::onLateUpdate() {
    if (auto* body = gameObject().getComponent<Rigidbody>()) body->velocity = Vector3::zero();
}

}  // namespace kr
