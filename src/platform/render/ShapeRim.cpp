/*
 * Turns a shape's pixel rectangle into a list of outline points, leaving the last to join back to
 * the first. Screen y grows downward, so rising angles run clockwise. Curves are cut into a fixed
 * number of segments, whatever their size.
 */
#include "platform/render/ShapeRim.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kr {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kCornerSteps = 6;    // segments in a rounded corner's quarter circle
constexpr int kEllipseSteps = 48;  // segments around an ellipse

std::vector<Vector2> roundedRim(float x, float y, float w, float h, float r) {
    // A radius over half the shorter side would make the arcs overlap: a 100 by 40 box asked for
    // 30 gets 20.
    r = std::clamp(r, 0.0f, std::min(w, h) / 2);
    // Top right, bottom right, bottom left, top left: the order must match the start angles below.
    const Vector2 centres[4] = {
        {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    std::vector<Vector2> points;
    points.reserve(std::size_t{4} * (kCornerSteps + 1));
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -kPi / 2 + static_cast<float>(corner) * kPi / 2;
        // Both ends of each arc are included, giving 7 points a corner; the straight sides are the
        // gaps between arcs.
        for (int i = 0; i <= kCornerSteps; ++i) {
            const float a = start + (kPi / 2) * static_cast<float>(i) / kCornerSteps;
            points.emplace_back(centres[corner].x + r * std::cos(a),
                                centres[corner].y + r * std::sin(a));
        }
    }
    return points;
}

std::vector<Vector2> ellipseRim(float x, float y, float w, float h) {
    std::vector<Vector2> points;
    points.reserve(kEllipseSteps);
    // Stops before the full turn, where the point would repeat the first.
    for (int i = 0; i < kEllipseSteps; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kEllipseSteps;
        points.emplace_back(x + w / 2 + w / 2 * std::cos(a), y + h / 2 + h / 2 * std::sin(a));
    }
    return points;
}

}  // namespace

std::vector<Vector2> shapeRim(Image::Shape shape, const Rect& pixels, float cornerRadius) {
    const float x = pixels.x, y = pixels.y, w = pixels.width, h = pixels.height;
    switch (shape) {
        case Image::Shape::Rounded:
            return roundedRim(x, y, w, h, cornerRadius);
        case Image::Shape::Ellipse:
            return ellipseRim(x, y, w, h);
        case Image::Shape::Rectangle:
            break;
    }
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

}  // namespace kr
