#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace kr {

// Makes its object a body of the physics world, simulated with the first
// collider on its own object (more colliders, and colliders on children
// without a Rigidbody of their own, follow the object). A dynamic body is
// moved by gravity, forces and contacts and writes its pose back to the
// transform after each step; writing the transform moves it there (keeping
// its velocity). A kinematic body goes only where its transform is written:
// it pushes dynamic bodies and is never pushed.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(GameObject& owner);
    ~Rigidbody() override;
    Rigidbody(const Rigidbody&) = delete;
    Rigidbody& operator=(const Rigidbody&) = delete;

    float mass = 1.0f;            // kilograms; default 1; > 0 (smaller counts as 0.0001)
    bool isKinematic = false;     // moved only by its transform; default off (dynamic)
    bool useGravity = true;       // a dynamic body falls at the world's gravity; default on
    bool freezeRotation = false;  // contacts and forces never turn it (figures); default off
    Vector3 velocity;  // metres/second, world; written by each step, taken when changed; zeroed
                       // when made kinematic

    // Adds a force (newtons, world) to act over the whole next physics step,
    // so the velocity changes by force / mass x step seconds. Forces added
    // while the game is paused wait; a body kinematic at that step drops them.
    void addForce(Vector3 force) { pendingForce_ += force; }
    Vector3 pendingForce() const { return pendingForce_; }

    // The copy starts at rest, with no forces waiting.
    void copyTo(GameObject& target) const override;

    // Physics plumbing: hands over the forces added since the last step.
    Vector3 takePendingForce() {
        const Vector3 force = pendingForce_;
        pendingForce_ = Vector3::zero();
        return force;
    }

private:
    Vector3 pendingForce_;
};

}  // namespace kr
