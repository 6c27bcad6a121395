/*
 * Attaches tap shapes to objects and finds where a world ray first meets one. The ray is carried
 * into the object's local space and given to the box or the capsule test; the capsule is put
 * together from a cylinder side and two end spheres. Results are in the world ray's own parameter,
 * so hits on differently scaled objects can be compared.
 */
#include "platform/input/TapBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/GameObject.h"

namespace kr {

namespace {

// Narrows the span tMin..tMax to the part of the ray between each pair of faces; an empty span is
// a miss. From z = -5 along +z to a box of -0.5..0.5, z gives 4.5..5.5 and the result is 4.5.
// Starting tMin at 0 rules out boxes behind the ray and gives 0 for a start inside.
std::optional<float> rayBox(Vector3 o, Vector3 d, Vector3 lo, Vector3 hi) {
    float tMin = 0, tMax = std::numeric_limits<float>::max();
    const float origin[3] = {o.x, o.y, o.z}, dir[3] = {d.x, d.y, d.z};
    const float bmin[3] = {lo.x, lo.y, lo.z}, bmax[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // Parallel to these faces: dividing would blow up, so the origin must already lie between
        // them.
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

// Needs a unit d, since the quadratic leaves out its leading coefficient. From 5 away, straight at
// a sphere of radius 1, b = -5, cc = 24 and disc = 1, which gives 5 - 1 = 4.
std::optional<float> raySphere(Vector3 o, Vector3 d, Vector3 c, float r) {
    const Vector3 m = o - c;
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
    // A ray along y cannot cross the side, so only the end spheres can catch it.
    if (qa > 1e-12f) {
        const float disc = qb * qb - 4 * qa * qc;
        if (disc >= 0) {
            const float t = (-qb - std::sqrt(disc)) / (2 * qa);
            const float y = o.y + d.y * t - a.y;
            // With radius 0.3 and height 1.8 the side runs from 0.3 to 1.5 above the base.
            if (t >= 0 && y >= r && y <= h - r) keep(t);
        }
    }
    const float len = d.length();
    const Vector3 unit = d / len;
    // The max puts both spheres at the same place when the height is under two radii, leaving one
    // sphere. Dividing by len turns a distance along the unit ray back into d's parameter.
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
