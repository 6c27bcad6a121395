/*
 * Signs a rigid body in with its object's services for as long as it exists, and copies its
 * settings to other objects.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsBodies.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

namespace kr {

Rigidbody::Rigidbody(GameObject& owner) : Component(owner) {
    owner.services().physicsBodies().add(*this);
}

Rigidbody::~Rigidbody() {
    gameObject().services().physicsBodies().remove(*this);
}

void Rigidbody::copyTo(GameObject& target) const {
    // Constructing the copy already signs it in, before its settings are filled.
    auto& copy = target.addComponent<Rigidbody>();
    copy.mass = mass;
    copy.isKinematic = isKinematic;
    copy.useGravity = useGravity;
    copy.freezeRotation = freezeRotation;
    copy.setEnabled(enabled());
}

}  // namespace kr
