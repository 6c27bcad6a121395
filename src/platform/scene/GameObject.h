#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace kr {

class Scene;
class Services;

// An object of the loaded scene: a name, a tag, an active flag, a transform
// and its components. The scene owns it; removal waits for the frame's end.
class GameObject : public Referenceable {
public:
    // `serial` orders objects by creation: the scene counts them up.
    GameObject(Scene& scene, std::string name, std::uint64_t serial);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }
    std::uint64_t serial() const { return serial_; }
    Services& services() const;

    // The object's own flag, and whether it and all its parents are active.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool destroyed() const { return destroyRequested_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *component;
        components_.push_back(std::move(component));
        componentAdded(ref);
        return ref;
    }

    // The first component that is a T. Behaviours ask every frame, so the
    // answer for each type is kept until a component is added (none is
    // ever taken away while the object lives).
    template <class T>
    T* getComponent() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [asked, found] : lookups_)
            if (asked == type) return static_cast<T*>(found);
        T* first = nullptr;
        for (const auto& c : components_)
            if ((first = dynamic_cast<T*>(c.get()))) break;
        if (!goingAway_) lookups_.emplace_back(type, first);
        return first;
    }

    // Every component that is a T; the kept lookup answers at once for an
    // object that has none, as most have.
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        if (!getComponent<T>()) return found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }

    // This object first, then its children depth-first.
    template <class T>
    T* getComponentInChildren() const {
        if (T* t = getComponent<T>()) return t;
        for (const Transform* child : transform_.children())
            if (T* t = child->gameObject().getComponentInChildren<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every active behaviour of this object that
    // defines it, each step guarded like any other; returns how many did.
    int sendMessage(std::string_view operation);

    // Engine plumbing: the activation state last delivered to behaviours.
    bool deliveredActive() const { return deliveredActive_; }
    void setDeliveredActive(bool active) { deliveredActive_ = active; }
    void markDestroyRequested() { destroyRequested_ = true; }
    void parentChanged();

private:
    void componentAdded(Component& component);

    Scene& scene_;
    std::uint64_t serial_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    bool active_ = true;
    bool deliveredActive_ = false;
    bool destroyRequested_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    // getComponent's answers so far: a type asked for, and what it found.
    mutable std::vector<std::pair<const std::type_info*, void*>> lookups_;
    bool goingAway_ = false;  // its components are being destroyed: nothing is kept
};

}  // namespace kr
