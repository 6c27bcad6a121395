/*
 * Keeps each collider listed with the PhysicsBodies service from construction to destruction, and
 * copies colliders onto other objects. A copy is a new component, so its constructor lists it
 * before its settings are assigned.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsBodies.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

namespace kr {

// Runs before the derived class's fields are initialised, so size, radius and height cannot be
// read during add().
Collider::Collider(GameObject& owner, Shape shape) : Component(owner), shape_(shape) {
    owner.services().physicsBodies().add(*this);
}

Collider::~Collider() {
    // The derived part is already destroyed here; only the base may still be used.
    gameObject().services().physicsBodies().remove(*this);
}

const std::string& Collider::name() const {
    return gameObject().name();
}

const std::string& Collider::tag() const {
    return gameObject().tag();
}

bool Collider::compareTag(std::string_view tag) const {
    return gameObject().compareTag(tag);
}

template <class T>
T& Collider::copyCommonTo(GameObject& target) const {
    auto& copy = target.addComponent<T>();
    copy.isTrigger = isTrigger;
    copy.center = center;
    copy.pushes = pushes;
    copy.setEnabled(enabled());
    return copy;
}

void BoxCollider::copyTo(GameObject& target) const {
    copyCommonTo<BoxCollider>(target).size = size;
}

void SphereCollider::copyTo(GameObject& target) const {
    copyCommonTo<SphereCollider>(target).radius = radius;
}

void CapsuleCollider::copyTo(GameObject& target) const {
    auto& copy = copyCommonTo<CapsuleCollider>(target);
    copy.radius = radius;
    copy.height = height;
}

// Walks from the collider's own object towards the root, so the nearest body wins; nullptr when no
// ancestor has one.
Rigidbody* Collider::attachedRigidbody() const {
    const PhysicsBodies& bodies = gameObject().services().physicsBodies();
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* body = bodies.bodyOf(t->gameObject())) return body;
    return nullptr;
}

}  // namespace kr
