/*
 * Keeps one holder for each object with a collider or rigid body, owned by the map and listed
 * again by bare pointer in creation order. Adding makes the holder on first need. Removing an
 * object's last entry frees it and leaves a null in the list, swept out by the next new holder or
 * call to holders().
 */
#include "platform/physics/PhysicsBodies.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace kr {

PhysicsBodies::Holder& PhysicsBodies::holderOf(GameObject& object) {
    auto& slot = byObject_[&object];
    if (slot) return *slot;
    slot = std::make_unique<Holder>();
    slot->object = &object;
    // Nulls go before the search below, whose comparison reads every holder it meets.
    if (hasGaps_) {
        std::erase(ordered_, nullptr);
        hasGaps_ = false;
    }
    // Usually the newest object; an older one that gains its first body
    // takes its place among the others.
    const auto later = std::upper_bound(
        ordered_.begin(), ordered_.end(), object.serial(),
        [](std::uint64_t serial, const Holder* h) { return serial < h->object->serial(); });
    // With serials 3, 7 and 9 listed, a new 5 stops at 7 and lands before it.
    ordered_.insert(later, slot.get());
    return *slot;
}

void PhysicsBodies::release(const GameObject& object) {
    const auto it = byObject_.find(&object);
    if (it == byObject_.end()) return;
    const Holder& h = *it->second;
    if (!h.colliders.empty() || !h.bodies.empty()) return;
    // A gap, not an erase: the physics step may be walking the list.
    std::replace(ordered_.begin(), ordered_.end(), it->second.get(), static_cast<Holder*>(nullptr));
    hasGaps_ = true;
    // Comes last: it frees the holder that `h` and the list entry pointed to.
    byObject_.erase(it);
}

void PhysicsBodies::add(Collider& collider) {
    holderOf(collider.gameObject()).colliders.push_back(&collider);
}

void PhysicsBodies::remove(Collider& collider) {
    if (const auto it = byObject_.find(&collider.gameObject()); it != byObject_.end())
        std::erase(it->second->colliders, &collider);
    // Does nothing while the object still has another collider or body.
    release(collider.gameObject());
}

void PhysicsBodies::add(Rigidbody& body) {
    holderOf(body.gameObject()).bodies.push_back(&body);
}

void PhysicsBodies::remove(Rigidbody& body) {
    if (const auto it = byObject_.find(&body.gameObject()); it != byObject_.end())
        std::erase(it->second->bodies, &body);
    release(body.gameObject());
}

const std::vector<PhysicsBodies::Holder*>& PhysicsBodies::holders() {
    if (hasGaps_) {
        std::erase(ordered_, nullptr);
        hasGaps_ = false;
    }
    return ordered_;
}

// Null both for an unknown object and for one with colliders only.
Rigidbody* PhysicsBodies::bodyOf(const GameObject& object) const {
    const auto it = byObject_.find(&object);
    return it == byObject_.end() ? nullptr : it->second->ownBody();
}

}  // namespace kr
