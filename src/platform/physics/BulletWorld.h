#pragma once

// The Bullet side of the physics world, behind plain types. Only
// BulletWorld.cpp includes Bullet; PhysicsWorld speaks to it through this.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace kr::physics {

enum class ShapeKind : std::uint8_t { None, Box, Sphere, Capsule };

// A shape in world units, the transform's scale already applied.
struct ShapeSpec {
    ShapeKind kind = ShapeKind::None;
    Vector3 extents;  // box: half extents; sphere: x = radius; capsule: x = radius, y = height end
                      // to end
    bool operator==(const ShapeSpec&) const = default;
};

// Everything that fixes how a body is built; a change rebuilds it.
struct BodySpec {
    ShapeSpec shape;
    bool dynamic = false;   // moved by the simulation; otherwise placed where its transform says
    bool trigger = false;   // reports overlaps, pushes nothing
    bool pushes = true;     // solid: reports contacts; false: without pushing anything
    bool withBody = false;  // has a Rigidbody: meets every collider, the others meet only these
    float mass = 0;         // kilograms, dynamic bodies only
    bool freezeRotation = false;   // dynamic bodies only
    const void* owner = nullptr;   // the Rigidbody it moves with: bodies of one owner never meet
    const void* object = nullptr;  // its scene object: bodies of one object never meet
    bool operator==(const BodySpec&) const = default;
};

struct Pose {
    Vector3 position;
    Quaternion rotation;
    bool operator==(const Pose&) const = default;
};

// Two bodies found touching (or overlapping) after a step.
struct Touch {
    void* a = nullptr;  // the bodies' user data
    void* b = nullptr;
};

// Where two touching bodies meet.
struct ContactPoint {
    Vector3 point;      // world, midway between the surfaces where they are deepest
    Vector3 normalOnB;  // unit, from b towards a
};

struct RayHit {
    void* user = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

class BulletWorld {
public:
    struct Body;
    struct World;

    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    // Back to a fresh Bullet world once every body has gone, so each scene
    // starts from the same state. Does nothing while bodies remain.
    void resetIfEmpty();

    Body* add(const BodySpec& desc, const Pose& pose, void* user);
    void remove(Body* body);

    // Dynamic bodies.
    Pose pose(const Body& body) const;
    void teleport(Body& body, const Pose& pose);
    Vector3 velocity(const Body& body) const;
    void setVelocity(Body& body, Vector3 velocity);
    void setGravity(Body& body, Vector3 acceleration);
    void addForce(Body& body, Vector3 force);  // acts over the next simulate

    // Bodies placed by their transforms: moveTo glides the body there over
    // the next simulate (so it pushes what it meets), placeAt puts it there now.
    void moveTo(Body& body, const Pose& pose);
    void placeAt(Body& body, const Pose& pose);

    void simulate(float seconds);
    // Pairs closer than `offset` metres at the bodies' present poses.
    void detect(float offset, std::vector<Touch>& touches);
    // The deepest point of a pair that detect found; it costs more, so only
    // for the pairs that need it.
    ContactPoint contactPoint(const Body& a, const Body& b) const;
    std::optional<RayHit> raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                  bool hitTriggers, bool (*accept)(void* user)) const;

private:
    std::unique_ptr<World> world_;
    std::vector<std::unique_ptr<Body>> bodies_;  // in order of addition
    int dynamicCount_ = 0;
    bool used_ = false;
};

}  // namespace kr::physics
