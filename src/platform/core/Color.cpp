/*
 * Measures how well colours read on each other, and picks type colours or darkens faces by that
 * measure. luminance() feeds contrast(), which both choosers compare with kReadableText.
 */
#include "platform/core/Color.h"

#include <algorithm>
#include <cmath>

namespace kr {

float luminance(Color c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrast(Color a, Color b) {
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05.
    const float la = luminance(a) + 0.05f, lb = luminance(b) + 0.05f;
    return std::max(la, lb) / std::min(la, lb);
}

Color readableOn(Color background, Color preferred) {
    if (contrast(preferred, background) >= kReadableText) return preferred;
    return contrast(Color::white(), background) >= contrast(kDarkInk, background) ? Color::white()
                                                                                  : kDarkInk;
}

Color readableFace(Color face, float bottomShade) {
    auto shade = [](Color c, float f) { return Color{c.r * f, c.g * f, c.b * f, c.a}; };
    Color c = face;
    // Ink is picked for the middle of the shading, then tested at both ends. Twelve rounds at most
    // bring the channels down to about 0.28 of the face's.
    for (int i = 0; i < 12; ++i) {
        const Color bottom = shade(c, bottomShade);
        const Color ink = readableOn(mix(c, bottom, 0.5f));
        if (contrast(ink, c) >= kReadableText && contrast(ink, bottom) >= kReadableText) break;
        c = shade(c, 0.9f);
    }
    return c;
}

}  // namespace kr
