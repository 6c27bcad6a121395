/*
 * Registers a prefab whose build function makes an object with an empty mesh filter and a
 * renderer.
 */
#include "presentation/HighlightTemplate.h"

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"

namespace kr {

namespace {

std::shared_ptr<const Material> shellMaterial() {
    // Copied from the made material so that `lit` can be cleared before the result is shared as
    // const.
    auto material = std::make_shared<Material>(
        *Material::make("Highlight", {1, 0.9f, 0.15f, 0.55f}, RenderQueue::Transparent));
    material->lit = false;
    return material;
}

GameObject& buildShell(Scene& scene) {
    // Static, so it is made once, at the first build, and every shell gets the same material.
    static const auto kMaterial = shellMaterial();
    GameObject& shell = scene.createObject("Highlight");
    shell.addComponent<MeshFilter>();  // the highlighted object's mesh goes here
    shell.addComponent<Renderer>(kMaterial);
    return shell;
}

}  // namespace

void addHighlightTemplate(Resources& resources) {
    resources.add("Highlight", std::make_shared<Prefab>("Highlight", buildShell));
}

}  // namespace kr
