#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace kr {

// One painted frame of a video: flat shapes on a surface whose corners are
// (0, 0) top-left and (1, 1) bottom-right. Front ends draw it scaled.
struct VideoShape {
    enum class Kind { Rect, Text } kind = Kind::Rect;
    float x = 0, y = 0, w = 1, h = 1;  // fraction of the surface
    Color color{};
    std::string text{};     // Kind::Text only
    float textSize = 0.1f;  // fraction of the surface height
};

struct VideoFrame {
    std::vector<VideoShape> shapes;

    void clear() { shapes.clear(); }
    void rect(float x, float y, float w, float h, Color c) {
        shapes.push_back({VideoShape::Kind::Rect, x, y, w, h, c});
    }
    void text(std::string s, float x, float y, float w, float h, Color c, float size) {
        shapes.push_back({VideoShape::Kind::Text, x, y, w, h, c, std::move(s), size});
    }
};

}  // namespace kr
