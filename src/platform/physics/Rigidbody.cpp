#include "platform/physics/Rigidbody.h"

#include "platform/scene/GameObject.h"

namespace kr {

void Rigidbody::copyTo(GameObject& target) const {
    auto& copy = target.addComponent<Rigidbody>();
    copy.mass = mass;
    copy.isKinematic = isKinematic;
    copy.useGravity = useGravity;
    copy.freezeRotation = freezeRotation;
    copy.setEnabled(enabled());
}

}  // namespace kr
