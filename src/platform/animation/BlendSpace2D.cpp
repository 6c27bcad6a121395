#include "platform/animation/BlendSpace2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/PortableMath.h"

namespace kr {

namespace {
constexpr float kNearZero = 1e-4f;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

bool atCentre(float x, float y) {
    return std::fabs(x) < kNearZero && std::fabs(y) < kNearZero;
}

// Angle from direction `from` to direction `to`, counter-clockwise, in [0, 2pi).
float turnBetween(float from, float to) {
    float d = std::fmod(to - from, kTwoPi);
    if (d < 0) d += kTwoPi;
    return d;
}

int centreOf(const BlendSpace2D& space) {
    for (std::size_t i = 0; i < space.motions.size(); ++i)
        if (atCentre(space.motions[i].x, space.motions[i].y)) return static_cast<int>(i);
    return -1;
}

int nearestTo(const BlendSpace2D& space, float x, float y) {
    int best = 0;
    float bestDistance = INFINITY;
    for (std::size_t i = 0; i < space.motions.size(); ++i) {
        const float d = math::hypot(space.motions[i].x - x, space.motions[i].y - y);
        if (d < bestDistance) best = static_cast<int>(i), bestDistance = d;
    }
    return best;
}

// The directional motions on either side of the direction of (x, y):
// `cw` is the nearest at or clockwise of it, `ccw` the nearest strictly
// counter-clockwise; `gap` is the angle between them through (x, y).
struct Neighbours {
    int cw = -1, ccw = -1;
    float cwTurn = INFINITY, ccwTurn = INFINITY;
    float gap() const { return cwTurn + ccwTurn; }
};

Neighbours neighboursOf(const BlendSpace2D& space, float x, float y) {
    const float direction = math::atan2(y, x);
    Neighbours n;
    for (std::size_t i = 0; i < space.motions.size(); ++i) {
        const BlendMotion& m = space.motions[i];
        if (atCentre(m.x, m.y)) continue;
        const float angle = math::atan2(m.y, m.x);
        const float cw = turnBetween(angle, direction);
        const float ccw = turnBetween(direction, angle);
        if (cw < n.cwTurn) n.cw = static_cast<int>(i), n.cwTurn = cw;
        if (ccw > 0 && ccw < n.ccwTurn) n.ccw = static_cast<int>(i), n.ccwTurn = ccw;
    }
    return n;
}

// Coefficients of (x, y) along the motions around it; when no two motions
// span its direction (one direction, or a gap of half a turn or more), the
// point is projected onto the motion nearest in angle.
void directionalShares(const BlendSpace2D& space, float x, float y, std::span<float> w) {
    const Neighbours n = neighboursOf(space, x, y);
    if (n.cw < 0) return;
    const BlendMotion& a = space.motions[static_cast<std::size_t>(n.cw)];
    const bool spanned =
        n.ccw >= 0 && n.ccw != n.cw && n.gap() < std::numbers::pi_v<float> - kNearZero;
    if (!spanned) {
        const int i = (n.ccw >= 0 && n.ccwTurn < n.cwTurn) ? n.ccw : n.cw;
        const BlendMotion& m = space.motions[static_cast<std::size_t>(i)];
        w[static_cast<std::size_t>(i)] =
            std::clamp((x * m.x + y * m.y) / (m.x * m.x + m.y * m.y), 0.0f, 1.0f);
        return;
    }
    const BlendMotion& b = space.motions[static_cast<std::size_t>(n.ccw)];
    const float det = a.x * b.y - a.y * b.x;
    w[static_cast<std::size_t>(n.cw)] = std::max(0.0f, (x * b.y - y * b.x) / det);
    w[static_cast<std::size_t>(n.ccw)] = std::max(0.0f, (a.x * y - a.y * x) / det);
}
}  // namespace

void blendWeights(const BlendSpace2D& space, float x, float y, std::span<float> weights) {
    std::fill(weights.begin(), weights.end(), 0.0f);
    if (space.motions.empty() || weights.size() < space.motions.size()) return;
    const int centre = centreOf(space);
    if (!atCentre(x, y)) directionalShares(space, x, y, weights);
    float outer = 0;
    for (float w : weights) outer += w;
    if (outer > 1.0f || (centre < 0 && outer > 0)) {
        // Beyond the outer motions, or no centre to take the rest: the edge alone.
        for (float& w : weights) w /= outer;
        return;
    }
    if (centre >= 0)
        weights[static_cast<std::size_t>(centre)] = 1.0f - outer;
    else
        weights[static_cast<std::size_t>(nearestTo(space, x, y))] = 1.0f;
}

}  // namespace kr
