#pragma once

#include "platform/render/Material.h"

namespace kr {

// The standard surface shader's settings around a fade, each applied
// setting by setting: the fade preset before alpha goes down (blended by
// source alpha, no depth writing, in the transparent queue), the opaque
// preset once alpha is back up.
void applyFadePreset(Material& material);
void applyOpaquePreset(Material& material);

// Keeps the main colour's red, green and blue; sets its alpha.
inline void setAlpha(Material& material, float alpha) {
    material.color.a = alpha;
}

}  // namespace kr
