/*
 * Runs the builder for a fresh tree, then hangs its root under any given parent.
 */
#include "platform/scene/Prefab.h"

#include "platform/scene/Scene.h"

namespace kr {

GameObject& Prefab::instantiate(Scene& scene, GameObject* parent) const {
    GameObject& root = builder_(scene);
    if (parent) root.transform().setParent(&parent->transform(), false);
    return root;
}

}  // namespace kr
