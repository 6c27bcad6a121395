/*
 * Ties an object to its scene: changes of its flag, parent or components are passed to the scene,
 * which runs the behaviours' steps. Whether it is active is worked out afresh by walking up the
 * parents. Messages go through the scene's call, so one receiver's exception does not stop the
 * next.
 */
#include "platform/scene/GameObject.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

namespace kr {

Transform& Component::transform() const {
    return owner_.transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_.activeInHierarchy();
}

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t serial)
    : scene_(scene), serial_(serial), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children are owned by the scene too; just let go of them.
    for (Transform* child : std::vector<Transform*>(transform_.children()))
        child->setParent(nullptr, false);
    // Set before the components go: a destructor that calls getComponent must not store an answer
    // pointing into the list being cleared.
    goingAway_ = true;
    lookups_.clear();
    components_.clear();
}

Services& GameObject::services() const {
    return scene_.services();
}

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

void GameObject::parentChanged() {
    scene_.refreshActivation(*this);
}

int GameObject::sendMessage(std::string_view operation) {
    int receivers = 0;
    // Components added by a called operation lie past this count and do not get the message.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        auto* b = components_[i]->asBehaviour();
        if (!b || !b->isActiveAndEnabled()) continue;
        scene_.call(*b, operation, [&] {
            if (b->callOperation(operation)) ++receivers;
        });
    }
    if (receivers == 0)
        services().log().error("'" + name_ + "' has no receiver for \"" + std::string(operation) +
                               "\"");
    return receivers;
}

void GameObject::componentAdded(Component& component) {
    // A kept null may be out of date now that the new component could match.
    lookups_.clear();
    scene_.registerComponent(component);
}

}  // namespace kr
