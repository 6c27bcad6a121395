/*
 * Finds where a world ray first meets a tappable shape, and which rectangle of the canvas a finger
 * may tap to reach it. The ray is taken into the object's local space and tested there against an
 * axis-aligned box or an upright capsule, so the tests themselves need not know how the object is
 * turned or scaled. The rectangle goes the other way, from points around the shape out through the
 * camera to the canvas.
 */
#include "platform/input/TapBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/scene/GameObject.h"

namespace kr {

namespace {

std::optional<float> rayBox(Vector3 o, Vector3 d, Vector3 lo, Vector3 hi) {
    // The span of the ray inside the box, narrowed axis by axis. Starting at 0 leaves out what
    // lies behind the origin and makes a ray that starts inside hit at 0. For a box from -1 to 1,
    // origin (0, 0, -5) and direction (0, 0, 2), z gives 2 to 3, so the answer is 2.
    float tMin = 0, tMax = std::numeric_limits<float>::max();
    const float origin[3] = {o.x, o.y, o.z}, dir[3] = {d.x, d.y, d.z};
    const float bmin[3] = {lo.x, lo.y, lo.z}, bmax[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces stays between them for its whole length or never gets
        // there, and dividing by its direction would blow up.
        if (std::abs(dir[i]) < 1e-9f) {
            if (origin[i] < bmin[i] || origin[i] > bmax[i]) return std::nullopt;
            continue;
        }
        float t0 = (bmin[i] - origin[i]) / dir[i], t1 = (bmax[i] - origin[i]) / dir[i];
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}

std::optional<float> raySphere(Vector3 o, Vector3 d, Vector3 c, float r) {
    const Vector3 m = o - c;
    // This short form of the quadratic holds only for a unit d. From 5 away, aimed at the centre
    // of a sphere of radius 1, b is -5 and cc 24, so the hit is at 5 - 1 = 4.
    const float b = dot(m, d), cc = dot(m, m) - r * r;
    if (cc > 0 && b > 0) return std::nullopt;
    const float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    return std::max(0.0f, -b - std::sqrt(disc));
}

// Capsule along y from a to a + (0, h, 0); the ray direction need not be unit.
std::optional<float> rayCapsule(Vector3 o, Vector3 d, Vector3 a, float r, float h) {
    std::optional<float> best;
    auto keep = [&](std::optional<float> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    // The side: an infinite cylinder about the y axis, cut to the segment.
    const float ox = o.x - a.x, oz = o.z - a.z;
    const float qa = d.x * d.x + d.z * d.z, qb = 2 * (ox * d.x + oz * d.z),
                qc = ox * ox + oz * oz - r * r;
    // A ray running almost straight along y has no usable crossing with the side; the end spheres
    // alone decide it.
    if (qa > 1e-12f) {
        const float disc = qb * qb - 4 * qa * qc;
        if (disc >= 0) {
            const float t = (-qb - std::sqrt(disc)) / (2 * qa);
            const float y = o.y + d.y * t - a.y;
            // The side counts only between the centres of the end spheres: with radius 0.3 and
            // height 1.8, from 0.3 to 1.5 above the base.
            if (t >= 0 && y >= r && y <= h - r) keep(t);
        }
    }
    // raySphere answers in lengths along the unit ray; dividing by len turns that back into
    // multiples of d, comparable with the side's t. With len 2, a hit at 4 becomes 2.
    const float len = d.length();
    const Vector3 unit = d / len;
    for (Vector3 c : {a + Vector3{0, r, 0}, a + Vector3{0, std::max(r, h - r), 0}})
        if (auto t = raySphere(o, unit, c, r)) keep(*t / len);
    return best;
}

}  // namespace

TapBounds& TapBounds::box(GameObject& owner, Vector3 center, Vector3 size) {
    auto& bounds = owner.addComponent<TapBounds>();
    bounds.shape = Shape::Box;
    bounds.center = center;
    bounds.size = size;
    return bounds;
}

TapBounds& TapBounds::capsule(GameObject& owner, Vector3 base, float radius, float height) {
    auto& bounds = owner.addComponent<TapBounds>();
    bounds.shape = Shape::Capsule;
    bounds.center = base;
    bounds.radius = radius;
    bounds.height = height;
    return bounds;
}

Rect TapBounds::screenArea(const Camera& camera, const CanvasSpace& canvas) const {
    const Transform& t = transform();
    std::vector<Vector3> corners;
    if (shape == Shape::Box) {
        const Vector3 half = size * 0.5f;
        // The low three bits of i choose the signs: 5 is +x, -y, +z.
        for (int i = 0; i < 8; ++i)
            corners.push_back(t.transformPoint(center + Vector3{i & 1 ? half.x : -half.x,
                                                                i & 2 ? half.y : -half.y,
                                                                i & 4 ? half.z : -half.z}));
    } else {
        // The capsule as the camera sees it: its axis's ends, widened by
        // the radius across the view and along it.
        const float r =
            (t.transformPoint(center + Vector3{radius, 0, 0}) - t.transformPoint(center)).length();
        for (Vector3 end : {center, center + Vector3{0, height, 0}}) {
            const Vector3 at = camera.worldToCameraPoint(t.transformPoint(end));
            for (Vector3 by :
                 {Vector3{r, 0, 0}, Vector3{-r, 0, 0}, Vector3{0, r, 0}, Vector3{0, -r, 0}})
                corners.push_back(camera.cameraToWorldPoint(at + by));
        }
    }
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vector3 corner : corners) {
        const Vector3 v = camera.worldToViewportPoint(corner);
        // One point at or before the near plane empties the whole area, as its projection could
        // not be used.
        if (v.z <= camera.nearClip) return {};
        const Vector2 p = canvas.fromViewport({v.x, v.y});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const float least = canvas.unitsFor(minimumPoints);
    const Vector2 middle = (lo + hi) * 0.5f;
    // Each axis grows on its own: with a least of 40, a 10 by 60 shape becomes 40 by 60 about the
    // same middle.
    const Vector2 extent{std::max(hi.x - lo.x, least), std::max(hi.y - lo.y, least)};
    return {middle.x - extent.x / 2, middle.y - extent.y / 2, extent.x, extent.y};
}

std::optional<float> TapBounds::intersect(const Ray& worldRay) const {
    // Into local space: distances along the local ray equal world ones,
    // since the local direction keeps the world direction's parameter.
    const Transform& t = transform();
    const Vector3 o = t.inverseTransformPoint(worldRay.origin);
    const Vector3 d = t.inverseTransformPoint(worldRay.origin + worldRay.direction) - o;
    if (shape == Shape::Box) return rayBox(o, d, center - size * 0.5f, center + size * 0.5f);
    return rayCapsule(o, d, center, radius, height);
}

}  // namespace kr
