/*
 * Paints shapes using nothing but the frame's rectangles and text. A Silhouette gathers discs and
 * polygons and answers, for a height y, which stretches of x they cover; Sketch::fill asks it row
 * by row and paints each stretch. Discs and rings skip the Silhouette and work out their own
 * strips. Lengths are in the same unit both ways, y growing downwards, and rect and text divide x
 * by the aspect on the way to the frame. The functions at the end shape time for animation and
 * hold no state.
 */
#include "content/Sketch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr::sketch {

namespace {

// Where a circle crosses the line at height y: its half width there.
bool discSpan(Vector2 c, float r, float y, float& halfWidth) {
    // With r = 5 and dy = 3 the half width is 4. A miss returns false and leaves halfWidth as it
    // was.
    const float dy = y - c.y;
    if (std::abs(dy) > r) return false;
    halfWidth = std::sqrt(r * r - dy * dy);
    return true;
}

// Gives one span from the leftmost to the rightmost crossing, so it is exact for convex polygons;
// a notch in a concave one is filled over. With no crossing, from stays above to and the result is
// false.
bool polygonSpan(const std::vector<Vector2>& corners, float y, float& from, float& to) {
    from = std::numeric_limits<float>::max();
    to = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 p = corners[i], q = corners[(i + 1) % corners.size()];
        if (y < std::min(p.y, q.y) || y > std::max(p.y, q.y)) continue;
        // A level edge would divide by zero, so it adds both its ends instead. The edge (0,0) to
        // (4,2) at y = 1 gives x = 2.
        const float x = p.y == q.y ? p.x : p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
        const float other = p.y == q.y ? q.x : x;
        from = std::min({from, x, other});
        to = std::max({to, x, other});
    }
    return from <= to;
}

}  // namespace

// An empty shape takes the range as it is, since its old top and bottom mean nothing; later pieces
// only widen it. Callers extend before they store the piece.
void Silhouette::extend(float top, float bottom) {
    if (empty()) {
        top_ = top;
        bottom_ = bottom;
        return;
    }
    top_ = std::min(top_, top);
    bottom_ = std::max(bottom_, bottom);
}

Silhouette& Silhouette::disc(Vector2 centre, float radius) {
    extend(centre.y - radius, centre.y + radius);
    discs_.push_back({centre, radius});
    return *this;
}

Silhouette& Silhouette::capsule(Vector2 a, Vector2 b, float radius) {
    disc(a, radius);
    disc(b, radius);
    const Vector2 d = b - a;
    const float length = d.length();
    // Ends that coincide leave just the discs, and the division below is never by zero.
    if (length <= 0) return *this;
    // The normal scaled to the radius: from (0,0) to (4,0) with radius 1 it is (0,1), and the box
    // between the discs has its corners at y = 1 and y = -1.
    const Vector2 n = Vector2{-d.y, d.x} * (radius / length);
    return polygon({a + n, b + n, b - n, a - n});
}

Silhouette& Silhouette::polygon(std::vector<Vector2> corners) {
    if (corners.size() < 3) return *this;
    float top = corners[0].y, bottom = corners[0].y;
    for (const Vector2 c : corners) {
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    extend(top, bottom);
    polygons_.push_back(std::move(corners));
    return *this;
}

void Silhouette::spansAt(float y, std::vector<std::pair<float, float>>& out) const {
    out.clear();
    float half = 0;
    for (const Disc& d : discs_)
        if (discSpan(d.centre, d.radius, y, half))
            out.emplace_back(d.centre.x - half, d.centre.x + half);
    float from = 0, to = 0;
    for (const auto& corners : polygons_)
        if (polygonSpan(corners, y, from, to)) out.emplace_back(from, to);
    std::sort(out.begin(), out.end());
    // Merges in place, which works because kept never passes the span being read: (1,3), (2,5),
    // (7,8) become (1,5), (7,8). Without it, overlapping pieces would be painted twice and show in
    // a translucent colour.
    std::size_t kept = 0;
    for (const auto& span : out) {
        if (kept > 0 && span.first <= out[kept - 1].second)
            out[kept - 1].second = std::max(out[kept - 1].second, span.second);
        else
            out[kept++] = span;
    }
    out.resize(kept);
}

void Sketch::rect(float x, float y, float w, float h, Color color) {
    if (color.a <= 0) return;
    frame_.rect(x / aspect_, y, w / aspect_, h, color);
}

void Sketch::text(const std::string& shown, Vector2 centre, float size, Color color, float width) {
    if (color.a <= 0 || size <= 0) return;
    // With no width given, the box is as wide as the frame. It is twice the size high, centred on
    // `centre`.
    const float w = width > 0 ? width : aspect_;
    frame_.text(shown, (centre.x - w / 2) / aspect_, centre.y - size, w / aspect_, size * 2, color,
                size);
}

void Sketch::fill(const Silhouette& shape, Color color) {
    if (shape.empty() || color.a <= 0) return;
    // Rows on one grid, each sampled across its middle.
    const float first = std::floor(shape.top() / row_) * row_;
    // row_ must be above zero or the loop would not end. With rows of 0.01 and a top at 0.123, the
    // first row starts at 0.12 and is sampled at 0.125.
    for (float y = first; y < shape.bottom(); y += row_) {
        shape.spansAt(y + row_ / 2, spans_);
        for (const auto& [from, to] : spans_) rect(from, y, to - from, row_, color);
    }
}

// Circles are painted in rows across their sides and in columns across
// their top and bottom, so no edge is a long flat step.
void Sketch::disc(Vector2 centre, float radius, Color color) {
    // A thickness equal to the radius leaves an inner radius of 0, for which cut reports no hole.
    ring(centre, radius, radius, color);
}

void Sketch::discSlice(Vector2 centre, float radius, float from, float to, Color color) {
    if (color.a <= 0) return;
    const float first = std::floor(std::max(from, centre.y - radius) / row_) * row_;
    const float last = std::min(to, centre.y + radius);
    float half = 0;
    for (float y = first; y < last; y += row_) {
        // Rows lie on the grid, but the end ones are trimmed to the slice: from = 0.123 with rows
        // of 0.01 paints 0.123 to 0.13 first.
        const float top = std::max(y, from), bottom = std::min(y + row_, last);
        if (discSpan(centre, radius, (top + bottom) / 2, half))
            rect(centre.x - half, top, 2 * half, bottom - top, color);
    }
}

void Sketch::ring(Vector2 centre, float radius, float thickness, Color color) {
    if (color.a <= 0 || radius <= 0) return;
    const float inner = std::max(radius - thickness, 0.0f);
    const float side = radius * 0.7071f;  // where rows give way to columns
    auto cut = [](float r, float d) { return d < r ? std::sqrt(r * r - d * d) : -1.0f; };
    // The sides: rows between the heights ±side.
    const float rowsFrom = centre.y - side;
    const int rows = std::max(1, static_cast<int>(std::ceil(2 * side / row_)));
    // The row height is shrunk to fit a whole number of rows exactly between the two sides.
    const float rowH = 2 * side / static_cast<float>(rows);
    for (int i = 0; i < rows; ++i) {
        const float y = rowsFrom + rowH * static_cast<float>(i);
        const float dy = std::abs(y + rowH / 2 - centre.y);
        const float outer = cut(radius, dy), hole = cut(inner, dy);
        if (hole < 0) {
            rect(centre.x - outer, y, 2 * outer, rowH, color);
        } else {
            rect(centre.x - outer, y, outer - hole, rowH, color);
            rect(centre.x + hole, y, outer - hole, rowH, color);
        }
    }
    // The top and bottom: columns from the edge in to the hole or the sides.
    const int columns = rows;
    const float columnW = 2 * side / static_cast<float>(columns);
    for (int i = 0; i < columns; ++i) {
        const float x = centre.x - side + columnW * static_cast<float>(i);
        const float dx = std::abs(x + columnW / 2 - centre.x);
        const float outer = cut(radius, dx), hole = cut(inner, dx);
        // Columns stop where the rows begin, so nothing is painted twice. For radius 1 and
        // thickness 0.2, the column at dx = 0 runs from 1 in to 0.8, and at dx = 0.6 from 0.8 in
        // to 0.7071.
        const float reach = hole < 0 ? side : std::max(side, hole);
        if (outer <= reach) continue;
        rect(x, centre.y - outer, columnW, outer - reach, color);
        rect(x, centre.y + reach, columnW, outer - reach, color);
    }
}

float clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

float phase(float t, float from, float to) {
    // phase(3, 2, 4) is 0.5. An empty or reversed range becomes a step at `to`, with no division.
    return to > from ? clamp01((t - from) / (to - from)) : (t >= to ? 1.0f : 0.0f);
}

float easeOut(float t) {
    t = clamp01(t);
    return 1 - (1 - t) * (1 - t);
}

float easeInOut(float t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

float easeOutBack(float t) {
    t = clamp01(t);
    constexpr float kBack = 1.7f;
    const float u = t - 1;
    // Overshoots before settling: 0 gives 0, 0.5 gives 1.0875 and 1 gives 1.
    return 1 + u * u * ((kBack + 1) * u + kBack);
}

float lerp(float a, float b, float t) {
    // t is not clamped, so an overshooting t carries past b.
    return a + (b - a) * t;
}

Vector2 lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

float scatter(int n) {
    // Unsigned arithmetic wraps, so any n, negative too, is well defined. The same n gives the
    // same value, from 0 to 1 with both ends possible; n = 0 gives 0.
    auto h = static_cast<unsigned>(n) * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

}  // namespace kr::sketch
