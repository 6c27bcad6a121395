#pragma once

namespace kr {

// Red, green, blue and opacity, each 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// The colour a fraction t of the way from a to b, opacity too.
constexpr Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// The same colour at another opacity.
constexpr Color withAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// `over` laid on `under` at its own opacity: what shows.
constexpr Color over(Color top, Color under) {
    return {under.r + (top.r - under.r) * top.a, under.g + (top.g - under.g) * top.a,
            under.b + (top.b - under.b) * top.a, 1};
}

// The share of white light a colour sends (0 black .. 1 white), its
// channels taken from the screen's gamma to linear light; opacity aside.
float luminance(Color c);
// How well one colour reads on another: 1 for the same, 21 for black on
// white. Text reads at 4.5 and over.
float contrast(Color a, Color b);
inline constexpr float kReadableText = 4.5f;
// The dark type the game writes on light colours.
inline constexpr Color kDarkInk{0.05f, 0.06f, 0.09f, 1};
// `preferred` where it reads on `background`, else white or dark ink,
// whichever reads better.
Color readableOn(Color background, Color preferred = Color::white());
// A face for type that shades down to `bottomShade` of itself (a card, a
// button): `face`, or as much darker as it must be for white or dark type
// to read across all of it.
Color readableFace(Color face, float bottomShade);

}  // namespace kr
