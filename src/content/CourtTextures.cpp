#include "content/CourtTextures.h"

#include <algorithm>
#include <cmath>

namespace kr::court {

namespace {

constexpr float kTile = 1.0f;     // metres
constexpr float kShade = 0.028f;  // how much lighter or darker a tile is than the mat
constexpr Color kPaint{0.98f, 0.98f, 0.96f, 1};

// The cuts from -half to half with a seam wherever (x - offset) is a whole
// number of tiles.
std::vector<float> seams(float half, float offset) {
    std::vector<float> cuts{-half};
    for (float s = std::floor((-half - offset) / kTile) * kTile + offset + kTile; s < half;
         s += kTile)
        if (s > -half + 1e-3f && s < half - 1e-3f) cuts.push_back(s);
    cuts.push_back(half);
    return cuts;
}

Color lighter(Color c, float by) {
    auto channel = [by](float v) { return std::clamp(v * (1 + by), 0.0f, 1.0f); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

}  // namespace

std::vector<float> seamsAcross(float halfWidth) {
    return seams(halfWidth, 0);
}

std::vector<float> seamsAlong(float halfLength) {
    return seams(halfLength, kTile / 2);
}

Texture mat() {
    return [](Vector3 p, Color base) {
        const auto column = static_cast<long>(std::floor(p.x / kTile));
        const auto row = static_cast<long>(std::floor(p.z / kTile + 0.5f));
        return lighter(base, (column + row) % 2 == 0 ? kShade : -kShade);
    };
}

Texture line() {
    return [](Vector3, Color) { return kPaint; };
}

}  // namespace kr::court
