#include "platform/physics/Collider.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace kr {

const std::string& Collider::name() const {
    return gameObject().name();
}

const std::string& Collider::tag() const {
    return gameObject().tag();
}

bool Collider::compareTag(std::string_view tag) const {
    return gameObject().compareTag(tag);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* body = t->gameObject().getComponent<Rigidbody>()) return body;
    return nullptr;
}

}  // namespace kr
