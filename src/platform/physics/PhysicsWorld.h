#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>

#include "platform/core/Vector3.h"
#include "platform/scene/FrameSystem.h"

namespace kr {

class Collider;
class PhysicsBodies;
class Scene;

struct RaycastHit {
    Collider* collider = nullptr;  // the nearest collider the ray meets
    Vector3 point;                 // metres, world
    Vector3 normal;                // unit, world: the surface's outward normal there
    float distance = 0;            // metres from the ray's origin
};

// The physics step of the frame, on Bullet. Each step, in order:
//  1. sync: the enabled colliders of active objects join the
//     world on first sight; those whose object went inactive, was destroyed
//     or left with its scene, or that were disabled, leave it;
//  2. kinematic bodies and colliders without a dynamic body glide to where
//     their transforms say (figures walk by root motion, i.e. by transform);
//  3. dynamic bodies are simulated (gravity, forces, contacts) and their
//     poses written back to their transforms;
//  4. touching pairs are found at the new poses;
//  5. the events are delivered, after the step, to the active behaviours on
//     each collider's own object: contact begins first, then zone exits,
//     enters and stays, each group in the creation order of the objects,
//     the earlier object's behaviours first.
// A contact begins once per touching pair of solid colliders and again after
// they separated. A pair with a trigger gets enter on its first step, stay on
// every step it overlaps (that first one too) and exit on the step it ends;
// an object that leaves the world also leaves its zones: exit, delivered to
// the side that stays. Either kind needs a Rigidbody on at least one side.
// Shapes closer than 1 cm count as touching, so resting bodies do not
// flicker. With no game time passing (a pause) the step does nothing at all:
// nothing moves, no stay, no new event; forces wait for the next step.
class PhysicsWorld final : public FrameSystem {
public:
    // Steps the colliders and bodies signed in with `bodies`.
    explicit PhysicsWorld(PhysicsBodies& bodies);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void step(Scene& scene, float gameSeconds) override;
    // Objects going at the end of the frame leave their zones now, while the
    // zone's behaviours can still read them (exit, as above).
    void beforeRemovals(Scene& scene) override;

    Vector3 gravity() const;  // metres/second², default (0, -9.81, 0)
    void setGravity(Vector3 gravity);

    // The nearest collider on the ray, as the last step left the colliders.
    // Zones are passed through unless `hitTriggers`.
    std::optional<RaycastHit> raycast(Vector3 origin, Vector3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      bool hitTriggers = false) const;

    // Colliders (and collider-less rigid bodies) in the world now.
    std::size_t bodyCount() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kr
