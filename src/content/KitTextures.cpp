#include "content/KitTextures.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"

namespace kr::kits {

namespace {

// Shirts nearer than this (see apart) read as one side from across the
// court: orange and copper, blue and teal, red and copper.
constexpr float kTooNear = 135;
// Shirts of hues this near, as light as each other and both coloured
// rather than grey, read as one side too, however far apart their channels:
// a green and a teal, a blue and an indigo, a sand and a copper.
constexpr float kNearHue = 40;          // degrees round the colour wheel
constexpr float kNearLightness = 0.2f;  // 0..1
constexpr float kColoured = 0.25f;      // saturation (0..1) under which a shirt reads as grey

// How far apart two colours look, in 0..255 channel steps: the distance
// in red, green and blue weighted by how the eye weighs each ("redmean").
float apart(Color a, Color b) {
    const float mean = (a.r + b.r) * 0.5f * 255;
    const float dr = (a.r - b.r) * 255, dg = (a.g - b.g) * 255, db = (a.b - b.b) * 255;
    return std::sqrt((2 + mean / 256) * dr * dr + 4 * dg * dg + (2 + (255 - mean) / 256) * db * db);
}

// Hue (degrees), saturation and lightness, as the colour wheel gives them.
struct Hsl {
    float hue, saturation, lightness;
};

Hsl hslOf(Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    const float lightness = (hi + lo) / 2;
    const float span = hi - lo;
    if (span <= 0) return {0, 0, lightness};
    const float saturation = span / (1 - std::abs(2 * lightness - 1));
    float hue = hi == c.r   ? (c.g - c.b) / span
                : hi == c.g ? 2 + (c.b - c.r) / span
                            : 4 + (c.r - c.g) / span;
    hue *= 60;
    if (hue < 0) hue += 360;
    return {hue, saturation, lightness};
}

bool nearHues(Color a, Color b) {
    const Hsl x = hslOf(a), y = hslOf(b);
    const float around = std::abs(x.hue - y.hue);
    return std::min(around, 360 - around) < kNearHue &&
           std::abs(x.lightness - y.lightness) < kNearLightness && x.saturation > kColoured &&
           y.saturation > kColoured;
}

bool lookAlike(Color a, Color b) {
    return apart(a, b) < kTooNear || nearHues(a, b);
}

}  // namespace

Kit homeKit(const Team& team) {
    return {team.primary, team.secondary};
}

Kit awayKit(const Team& team) {
    return {team.secondary, team.primary};
}

// Away when its own shirt looks like the home side's and its away shirt
// does not, or at least less.
bool wearsAway(const Team& home, const Team& visitor) {
    if (!lookAlike(visitor.primary, home.primary)) return false;
    return !lookAlike(visitor.secondary, home.primary) ||
           apart(visitor.secondary, home.primary) > apart(visitor.primary, home.primary);
}

Texture jersey(const Kit& kit) {
    return [body = kit.shirt, shoulders = kit.trim](Vector3 p, Color) {
        return p.y > Mesh::kYokeCut ? shoulders : body;
    };
}

NumberColours shirtNumber(const Kit& kit) {
    const Color shirt = kit.shirt;
    const Color fill = readableOn(shirt, kit.trim);
    // A light number gets a dark edge, a dark one a faint light edge.
    const bool light = luminance(fill) > luminance(shirt);
    return {fill, light ? Color{0, 0, 0, 0.55f} : Color{1, 1, 1, 0.3f}};
}

}  // namespace kr::kits
