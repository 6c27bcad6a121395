#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/media/VideoFrame.h"

namespace kr::sketch {

// A round or slanted outline, filled row by row: the union of discs,
// capsules (a segment with a radius) and convex polygons. A video frame
// holds only flat rectangles, so a silhouette is painted as the spans each
// of its thin rows crosses; parts that overlap merge into one span, so a
// see-through silhouette is evenly see-through.
class Silhouette {
public:
    Silhouette& disc(Vector2 centre, float radius);
    Silhouette& capsule(Vector2 a, Vector2 b, float radius);
    // Corners in order around the outline; it must be convex.
    Silhouette& polygon(std::vector<Vector2> corners);

    bool empty() const { return discs_.empty() && polygons_.empty(); }
    float top() const { return top_; }
    float bottom() const { return bottom_; }
    // The merged spans, left to right, that the line at height y crosses.
    void spansAt(float y, std::vector<std::pair<float, float>>& out) const;

private:
    struct Disc {
        Vector2 centre;
        float radius;
    };
    void extend(float top, float bottom);

    std::vector<Disc> discs_;
    std::vector<std::vector<Vector2>> polygons_;
    float top_ = 0, bottom_ = 0;
};

// Paints on one video frame drawn for a surface of a known shape: x runs
// from 0 to `aspect` (width over height) and y from 0 at the top to 1 at
// the bottom, so a disc comes out round. Silhouettes are painted in rows
// `row` high, on one grid, so neighbouring outlines line up.
class Sketch {
public:
    Sketch(VideoFrame& frame, float aspect, float row)
        : frame_(frame), aspect_(aspect), row_(row) {}

    // The same surface painted in rows of another height: coarse rows for
    // large soft shapes, where steps do not show and rows cost.
    Sketch rows(float row) const { return {frame_, aspect_, row}; }

    void rect(float x, float y, float w, float h, Color color);
    // One line of bold text centred on `centre`, `size` high; `width` is
    // the box it is centred in (the whole surface unless given).
    void text(const std::string& shown, Vector2 centre, float size, Color color, float width = 0);
    void fill(const Silhouette& shape, Color color);
    void disc(Vector2 centre, float radius, Color color);
    // Only the rows of the disc between heights `from` and `to`.
    void discSlice(Vector2 centre, float radius, float from, float to, Color color);
    // A band `thickness` wide inside the circle of `radius`.
    void ring(Vector2 centre, float radius, float thickness, Color color);

private:
    VideoFrame& frame_;
    float aspect_;
    float row_;
    std::vector<std::pair<float, float>> spans_;  // reused from row to row
};

// Small helpers every painted clip uses.
float clamp01(float t);
// How far t is from `from` to `to`, 0 before and 1 after.
float phase(float t, float from, float to);
float easeOut(float t);
float easeInOut(float t);
// Overshoots a little past 1 before settling, for things that pop in.
float easeOutBack(float t);
float lerp(float a, float b, float t);
Vector2 lerp(Vector2 a, Vector2 b, float t);
// A fixed number in 0..1 for `n`, the same every run: scatter without a
// random source, so every frame of a clip paints alike.
float scatter(int n);

}  // namespace kr::sketch
