#pragma once

#include "platform/core/Ref.h"

namespace kr {

class Behaviour;
class GameObject;
class Transform;

// Anything attached to a scene object: behaviours, UI elements, renderers.
class Component : public Referenceable {
public:
    explicit Component(GameObject& owner) : owner_(owner) {}
    ~Component() override = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform& transform() const;

    // A disabled component is skipped by the frame and not drawn.
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The behaviour this component is, if it is one: the frame's passes ask
    // this rather than casting every component.
    virtual Behaviour* asBehaviour() { return nullptr; }

    // Adds a copy of this component to `target`, when an object is copied.
    // By default nothing is added: behaviours are not copied, since their
    // fields point into the scene they were set up in.
    virtual void copyTo(GameObject& /*target*/) const {}

private:
    GameObject& owner_;
    bool enabled_ = true;
};

}  // namespace kr
