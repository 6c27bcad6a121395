#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

namespace kr {

Transform& Component::transform() const { return owner_.transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_.activeInHierarchy(); }

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children are owned by the scene too; just let go of them.
    for (Transform* child : std::vector<Transform*>(transform_.children())) child->setParent(nullptr, false);
    components_.clear();
}

Engine& GameObject::engine() const { return scene_.engine(); }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    scene_.refreshActivation(*this);
}

void GameObject::parentChanged() { scene_.refreshActivation(*this); }

void GameObject::componentAdded(Component& component) { scene_.registerComponent(component); }

}  // namespace kr
