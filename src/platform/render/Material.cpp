/*
 * Builds a shared, read-only material, with the colour's alpha alone choosing between the opaque
 * defaults and blending.
 */
#include "platform/render/Material.h"

namespace kr {

std::shared_ptr<const Material> Material::make(std::string name, Color color, int queue,
                                               std::string mainTexture) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->color = color;
    material->mainTexture = std::move(mainTexture);
    material->renderQueue = queue;
    // Alpha 0.5 mixes half source with half destination. The queue stays as passed, so a
    // translucent material isn't moved later.
    if (color.a < 1) {
        material->mode = RenderingMode::Fade;
        material->srcBlend = BlendFactor::SrcAlpha;
        material->dstBlend = BlendFactor::OneMinusSrcAlpha;
        material->zWrite = false;
    }
    return material;
}

}  // namespace kr
