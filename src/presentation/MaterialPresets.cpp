/*
 * Both presets write the same set of settings, so either one fully replaces the other, in whatever
 * order they are applied.
 */
#include "presentation/MaterialPresets.h"

namespace kr {

void applyFadePreset(Material& material) {
    material.mode = RenderingMode::Fade;
    // At alpha 0.25 the result is a quarter of the surface and three quarters of what lies behind.
    material.srcBlend = BlendFactor::SrcAlpha;
    material.dstBlend = BlendFactor::OneMinusSrcAlpha;
    material.zWrite = false;
    material.disableKeyword(MaterialKeyword::AlphaTest);
    material.enableKeyword(MaterialKeyword::AlphaBlend);
    material.disableKeyword(MaterialKeyword::AlphaPremultiply);
    material.renderQueue = RenderQueue::Transparent;
}

void applyOpaquePreset(Material& material) {
    material.mode = RenderingMode::Opaque;
    // One and Zero write the surface colour unblended, whatever its alpha.
    material.srcBlend = BlendFactor::One;
    material.dstBlend = BlendFactor::Zero;
    material.zWrite = true;
    material.disableKeyword(MaterialKeyword::AlphaTest);
    material.disableKeyword(MaterialKeyword::AlphaBlend);
    material.disableKeyword(MaterialKeyword::AlphaPremultiply);
    material.renderQueue = RenderQueue::Geometry;
}

}  // namespace kr
