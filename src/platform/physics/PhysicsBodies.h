#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kr {

class Collider;
class GameObject;
class Rigidbody;

// The colliders and rigid bodies of every scene object, signed in as they
// are made and out as they go, so the physics step walks them without
// looking at (or casting) any other component. Objects come in their
// creation order, each one's colliders in component order.
class PhysicsBodies {
public:
    struct Holder {
        GameObject* object = nullptr;
        std::vector<Collider*> colliders;  // in component order
        std::vector<Rigidbody*> bodies;    // the first is the object's own
        Rigidbody* ownBody() const { return bodies.empty() ? nullptr : bodies.front(); }
    };

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);

    // Every object with a collider or a rigid body, in creation order. A
    // holder whose object lost its last one is dropped at the next call.
    const std::vector<Holder*>& holders();
    // The object's own Rigidbody, without looking at its other components.
    Rigidbody* bodyOf(const GameObject& object) const;

private:
    Holder& holderOf(GameObject& object);
    void release(const GameObject& object);

    std::unordered_map<const GameObject*, std::unique_ptr<Holder>> byObject_;
    std::vector<Holder*> ordered_;  // by the objects' creation serials
    bool hasGaps_ = false;
};

}  // namespace kr
