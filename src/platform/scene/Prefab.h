#pragma once

#include <functional>
#include <string>

#include "platform/scene/GameObject.h"

namespace kr {

class Scene;

// A template of an object tree, kept among the application's resources: a
// builder that makes a fresh tree each time the template is instantiated.
class Prefab {
public:
    // Makes the tree at the top level of `scene` and returns its root.
    using Builder = std::function<GameObject&(Scene& scene)>;

    Prefab(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }

    // A new tree in `scene`; under `parent` its root's placement, as built,
    // counts from the parent.
    GameObject& instantiate(Scene& scene, GameObject* parent = nullptr) const;

private:
    std::string name_;
    Builder builder_;
};

}  // namespace kr
