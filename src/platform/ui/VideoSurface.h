#pragma once

#include <utility>

#include "platform/media/RenderTexture.h"
#include "platform/scene/Component.h"

namespace kr {

// A UI element that shows what a video player painted into a surface.
class VideoSurface : public Component {
public:
    explicit VideoSurface(GameObject& owner, RenderTextureRef texture = nullptr)
        : Component(owner), texture(std::move(texture)) {}

    RenderTextureRef texture;
};

}  // namespace kr
