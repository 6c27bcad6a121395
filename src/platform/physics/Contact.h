#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

namespace kr {

class GameObject;
class Rigidbody;

// What a behaviour is told when its object's collider starts touching
// another solid collider. Valid for the length of the call.
struct Contact {
    Collider& thisCollider;  // the receiving object's collider
    Collider& collider;      // the other side's collider
    Vector3 point;           // metres, world: where the two touch
    Vector3 normal;          // unit, world: from the other side towards this one

    // The other side, whose name and tag the game reads.
    GameObject& gameObject() const { return collider.gameObject(); }
    Rigidbody* rigidbody() const { return collider.attachedRigidbody(); }
};

}  // namespace kr
