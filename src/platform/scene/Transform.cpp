/*
 * Works out world poses on demand from a tree of parent-relative ones. Setters store local values
 * and call moved(), which marks kept poses stale down the tree; the next worldPose() rebuilds
 * them, parents first. Parent and child hold raw pointers to each other, so setParent and the
 * destructor change both ends together.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace kr {

namespace {
// A zero axis gives 0 instead of infinity: (2, 0, 4) becomes (0.5, 0, 0.25).
Vector3 safeInverse(Vector3 s) {
    auto inv = [](float v) { return v == 0 ? 0.0f : 1.0f / v; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}
}  // namespace

Transform::~Transform() {
    if (parent_) std::erase(parent_->children_, this);
    // Children outlive this as roots with their local values unchanged, so their world poses may
    // jump.
    for (Transform* c : children_) {
        c->parent_ = nullptr;
        c->moved();
    }
}

// The world pose through the parents: the same arithmetic, step by step,
// as working each level out afresh, so the figures do not depend on what
// was kept.
const Transform::WorldPose& Transform::worldPose() const {
    if (!worldStale_) return world_;
    if (parent_) {
        const WorldPose& up = parent_->worldPose();
        // With an unrotated parent at x = 10 and scale 2, local x = 3 lands at 10 + 3 * 2 = 16.
        world_ = {up.position + up.rotation * localPosition_.scaled(up.scale),
                  (up.rotation * localRotation_).normalized(), up.scale.scaled(localScale_)};
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldStale_ = false;
    return world_;
}

void Transform::moved() {
    if (worldStale_) return;
    worldStale_ = true;
    for (Transform* c : children_) c->moved();
}

void Transform::setPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    moved();
}

void Transform::setRotation(Quaternion world) {
    localRotation_ =
        parent_ ? (parent_->rotation().inverse() * world).normalized() : world.normalized();
    moved();
}

Vector3 Transform::transformPoint(Vector3 local) const {
    const WorldPose pose = worldPose();
    return pose.position + pose.rotation * local.scaled(pose.scale);
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    const WorldPose pose = worldPose();
    return (pose.rotation.inverse() * (world - pose.position)).scaled(safeInverse(pose.scale));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // A parent at or below this one would close a loop, and worldPose() and root() would never
    // end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    // Taken before the links change, while they still go through the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    moved();
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // Exact for parents scaled along their own axes, as ours are.
        localScale_ = parent_ ? worldScale.scaled(safeInverse(parent_->lossyScale())) : worldScale;
        moved();
    }
    owner_.parentChanged();
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

}  // namespace kr
