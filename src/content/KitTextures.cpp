#include "content/KitTextures.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"

namespace kr::kits {

namespace {

constexpr Color kInk{0.07f, 0.08f, 0.12f, 1};
constexpr float kReadable = 3;  // contrast a number needs on its shirt
// Shirts nearer than this (see apart) read as one side from across the
// court: orange and copper, blue and teal, red and copper.
constexpr float kTooNear = 135;

// The share of white light a colour sends, its channels taken from the
// screen's gamma to linear light.
float luminance(Color c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// How far apart two colours look, in 0..255 channel steps: the distance
// in red, green and blue weighted by how the eye weighs each ("redmean").
float apart(Color a, Color b) {
    const float mean = (a.r + b.r) * 0.5f * 255;
    const float dr = (a.r - b.r) * 255, dg = (a.g - b.g) * 255, db = (a.b - b.b) * 255;
    return std::sqrt((2 + mean / 256) * dr * dr + 4 * dg * dg + (2 + (255 - mean) / 256) * db * db);
}

}  // namespace

float contrast(Color a, Color b) {
    const float la = luminance(a) + 0.05f, lb = luminance(b) + 0.05f;
    return std::max(la, lb) / std::min(la, lb);
}

Kit homeKit(const Team& team) {
    return {team.primary, team.secondary};
}

Kit awayKit(const Team& team) {
    return {team.secondary, team.primary};
}

bool wearsAway(const Team& home, const Team& visitor) {
    const float own = apart(visitor.primary, home.primary);
    return own < kTooNear && apart(visitor.secondary, home.primary) > own;
}

Texture jersey(const Kit& kit) {
    return [body = kit.shirt, shoulders = kit.trim](Vector3 p, Color) {
        return p.y > Mesh::kYokeCut ? shoulders : body;
    };
}

NumberColours shirtNumber(const Kit& kit) {
    const Color shirt = kit.shirt;
    Color fill = kit.trim;
    if (contrast(fill, shirt) < kReadable)
        fill = contrast(Color::white(), shirt) >= contrast(kInk, shirt) ? Color::white() : kInk;
    // A light number gets a dark edge, a dark one a faint light edge.
    const bool light = luminance(fill) > luminance(shirt);
    return {fill, light ? Color{0, 0, 0, 0.55f} : Color{1, 1, 1, 0.3f}};
}

}  // namespace kr::kits
