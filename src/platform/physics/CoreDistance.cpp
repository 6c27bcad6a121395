#include "platform/physics/CoreDistance.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kr::physics {

namespace {
float squared(Vector3 v) {
    return dot(v, v);
}

Vector3 at(const Segment& s, float t) {
    return s.from + (s.to - s.from) * t;
}

float axis(Vector3 v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// Squared distance from a point to the box: per axis, how far it sticks out.
float squaredToBox(Vector3 p, Vector3 half) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        const float out = std::max(0.0f, std::abs(axis(p, i)) - axis(half, i));
        sum += out * out;
    }
    return sum;
}

// The squared distance along the segment is convex and, between the
// parameters where the segment crosses a face's plane, a quadratic: the
// best point of each such piece, clamped to it, and the least of them.
float leastOnPiece(const Segment& s, Vector3 half, float t0, float t1) {
    const float mid = 0.5f * (t0 + t1);
    const Vector3 p = at(s, mid);
    const Vector3 d = s.to - s.from;
    float a = 0, b = 0;  // the piece's squared distance: a t^2 + b t + c
    for (int i = 0; i < 3; ++i) {
        const float x = axis(p, i), h = axis(half, i);
        if (std::abs(x) <= h) continue;
        const float plane = x > 0 ? h : -h;
        const float start = axis(s.from, i) - plane, slope = axis(d, i);
        a += slope * slope;
        b += 2 * start * slope;
    }
    const float t = a > 0 ? std::clamp(-b / (2 * a), t0, t1) : (b > 0 ? t0 : t1);
    return squaredToBox(at(s, t), half);
}
}  // namespace

float distanceBetween(const Segment& a, const Segment& b) {
    // Closest points of two segments, as in Ericson's Real-Time Collision
    // Detection (5.1.9), degenerate segments (points) included.
    constexpr float kTiny = 1e-12f;
    const Vector3 d1 = a.to - a.from, d2 = b.to - b.from, r = a.from - b.from;
    const float e1 = squared(d1), e2 = squared(d2), f = dot(d2, r);
    float s = 0, t = 0;
    if (e1 <= kTiny && e2 <= kTiny) return std::sqrt(squared(r));
    if (e1 <= kTiny) {
        t = std::clamp(f / e2, 0.0f, 1.0f);
    } else {
        const float c = dot(d1, r);
        if (e2 <= kTiny) {
            s = std::clamp(-c / e1, 0.0f, 1.0f);
        } else {
            const float bb = dot(d1, d2), denom = e1 * e2 - bb * bb;
            s = denom > kTiny ? std::clamp((bb * f - c * e2) / denom, 0.0f, 1.0f) : 0.0f;
            t = (bb * s + f) / e2;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / e1, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((bb - c) / e1, 0.0f, 1.0f);
            }
        }
    }
    return std::sqrt(squared(at(a, s) - at(b, t)));
}

float distanceToBox(const Segment& s, Vector3 half) {
    std::array<float, 8> cuts{};
    std::size_t n = 0;
    cuts[n++] = 0;
    const Vector3 d = s.to - s.from;
    for (int i = 0; i < 3; ++i) {
        const float slope = axis(d, i);
        if (slope == 0) continue;
        for (const float plane : {axis(half, i), -axis(half, i)}) {
            const float t = (plane - axis(s.from, i)) / slope;
            if (!(t > 0 && t < 1)) continue;
            std::size_t j = n++;  // kept in order as they come: six at most
            for (; j > 1 && cuts[j - 1] > t; --j) cuts[j] = cuts[j - 1];
            cuts[j] = t;
        }
    }
    cuts[n++] = 1;
    float least = squaredToBox(s.from, half);
    for (std::size_t i = 0; i + 1 < n && least > 0; ++i)
        least = std::min(least, leastOnPiece(s, half, cuts[i], cuts[i + 1]));
    return std::sqrt(least);
}

}  // namespace kr::physics
