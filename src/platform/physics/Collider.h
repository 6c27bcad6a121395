#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace kr {

class Rigidbody;

// A collision shape on a scene object, placed by the object's transform; the
// transform's scale scales the shape. A solid collider reports contacts, a
// trigger is a zone that reports overlaps and pushes nothing. Either kind
// reports only against colliders where one of the two sides has a Rigidbody
// (on its own object or a parent). A disabled collider is out of the world.
class Collider : public Component {
public:
    enum class Shape : std::uint8_t { Box, Sphere, Capsule };

    bool isTrigger = false;  // a zone: overlaps reported, never pushes; default off (solid)
    Vector3 center;  // metres, the shape's centre in the object's local space; default (0, 0, 0)
    bool pushes =
        true;  // a solid that reports contacts but never pushes (a painted line); default on

    // The object's name and tag: what the game reads of the other side.
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;
    // The Rigidbody this collider moves with: on its object or the nearest parent.
    Rigidbody* attachedRigidbody() const;
    Shape shape() const { return shape_; }

    ~Collider() override;
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

protected:
    Collider(GameObject& owner, Shape shape);
    // Adds a T to `target` with this collider's common settings; the shape's own follow.
    template <class T>
    T& copyCommonTo(GameObject& target) const;

private:
    Shape shape_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(GameObject& owner) : Collider(owner, Shape::Box) {}
    Vector3 size =
        Vector3::one();  // metres, edge lengths along the local axes; default 1 x 1 x 1; each > 0

    void copyTo(GameObject& target) const override;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(GameObject& owner) : Collider(owner, Shape::Sphere) {}
    float radius = 0.5f;  // metres; default 0.5; > 0; scaled by the largest axis of the scale

    void copyTo(GameObject& target) const override;
};

// Upright along the local y axis, like a standing figure.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(GameObject& owner) : Collider(owner, Shape::Capsule) {}
    float radius = 0.5f;  // metres; default 0.5; > 0; scaled by the larger of the x and z scales
    float height =
        2.0f;  // metres, end to end with both caps; default 2; below 2 x radius it is a sphere

    void copyTo(GameObject& target) const override;
};

}  // namespace kr
