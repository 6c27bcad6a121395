#pragma once

#include <string>

#include "platform/render/Renderer.h"

namespace kr {

// Puts a team's shirt on a renderer: the jersey becomes the main texture of
// its first material (its own instance, so other models keep theirs).
inline void dress(Renderer& renderer, const std::string& jersey) {
    renderer.material(0).mainTexture = jersey;
}

}  // namespace kr
