#include "content/KitTextures.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"

namespace kr::kits {

namespace {

constexpr Color kInk{0.07f, 0.08f, 0.12f, 1};
constexpr float kReadable = 3;  // contrast a number needs on its shirt

// The share of white light a colour sends, its channels taken from the
// screen's gamma to linear light.
float luminance(Color c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

}  // namespace

float contrast(Color a, Color b) {
    const float la = luminance(a) + 0.05f, lb = luminance(b) + 0.05f;
    return std::max(la, lb) / std::min(la, lb);
}

Texture jersey(const Team& team) {
    return [body = team.primary, shoulders = team.secondary](Vector3 p, Color) {
        return p.y > Mesh::kYokeCut ? shoulders : body;
    };
}

NumberColours shirtNumber(const Team& team) {
    const Color shirt = team.primary;
    Color fill = team.secondary;
    if (contrast(fill, shirt) < kReadable)
        fill = contrast(Color::white(), shirt) >= contrast(kInk, shirt) ? Color::white() : kInk;
    // A light number gets a dark edge, a dark one a faint light edge.
    const bool light = luminance(fill) > luminance(shirt);
    return {fill, light ? Color{0, 0, 0, 0.55f} : Color{1, 1, 1, 0.3f}};
}

}  // namespace kr::kits
