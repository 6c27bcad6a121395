/*
 * Looks the body up afresh on each late update and zeroes its velocity; objects without one are
 * skipped.
 */
#include "platform/physics/RootMotionBody.h"

#include "platform/physics/PhysicsBodies.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Services.h"

namespace kr {

void RootMotionBody::onLateUpdate() {
    if (auto* body = services().physicsBodies().bodyOf(gameObject()))
        body->velocity = Vector3::zero();
}

}  // namespace kr
