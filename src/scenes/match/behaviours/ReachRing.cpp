/*
 * Drives two kinds of ring on the mat. ReachRing picks one Look a frame from the defender's
 * animator state, his touched flag and his seen distance to the raider, then turns it into a
 * colour and a scale. MarkerRing copies its marker's drawn colour instead. Both find their
 * renderers in onBegin, which the painting in onLateUpdate relies on.
 */
#include "scenes/match/behaviours/ReachRing.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/PortableMath.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Require.h"
#include "platform/time/Time.h"
#include "raid/Identy.h"
#include "scenes/match/behaviours/SeenDistance.h"

namespace kr {

namespace {
void paint(Renderer& ring, Color color) {
    Material& m = ring.material(0);
    if (!(m.color == color)) m.color = color;
}
}  // namespace

void ReachRing::onBegin() {
    paint_ = requireComponent<Renderer>(*ring);
}

// The first match wins, so the order matters: a touched defender who winds up or holds still shows
// that, and one merely within reach shows as touched.
ReachRing::Look ReachRing::look() const {
    if (!raider->activeInHierarchy()) return Look::None;
    if (!windingUp.empty() && animator->isInState(windingUp)) return Look::WindingUp;
    if (inState(holding)) return Look::Holding;
    if (inState(comingIn)) return Look::Coming;
    if (identy && identy->isTouched) return Look::Touched;
    if (seenDistance(raider->transform().position(), transform().position(), depthSeen) < reach)
        return Look::Near;
    return Look::None;
}

void ReachRing::onLateUpdate() {
    const Look now = look();
    ring->setActive(now != Look::None);
    // Back to 0 in any other look, so each approach starts its beat from the ring's plain size.
    beat_ = now == Look::Coming ? beat_ + time().deltaTime() : 0.0f;
    switch (now) {
        case Look::None:
            return;
        case Look::Near:
            return show(nearColor, 1);
        case Look::Coming: {
            // Runs from 0 to 1 and back once a beat: at 3 beats a second it peaks after 1/6 s,
            // where a swell of 0.2 gives scale 1.2.
            const float up = 0.5f - 0.5f * math::cos(2 * 3.14159265f * beats * beat_);
            return show(nearColor, 1 + swell * up);
        }
        case Look::WindingUp: {
            // At 1 the colour and size equal those of Holding, so the ring passes into the hold
            // without a jump.
            const auto t = static_cast<float>(std::clamp(animator->normalizedTime(), 0.0, 1.0));
            return show(mix(nearColor, closingColor, t), 1 + swell * t);
        }
        case Look::Holding:
            return show(closingColor, 1 + swell);
        case Look::Touched:
            return show(touchedColor, 1);
    }
}

bool ReachRing::inState(const std::vector<std::string>& states) const {
    const std::string& state = animator->currentStateName();
    return std::find(states.begin(), states.end(), state) != states.end();
}

void ReachRing::show(Color color, float scale) {
    paint(*paint_, color);
    ring->transform().setLocalScale({scale, 1, scale});
}

void ReachRing::onDisabled() {
    ring->setActive(false);
}

void MarkerRing::onBegin() {
    markerPaint_ = requireComponent<Renderer>(*marker);
    paint_ = requireComponent<Renderer>(*ring);
}

void MarkerRing::onLateUpdate() {
    const bool shown = marker->activeInHierarchy();
    ring->setActive(shown);
    const Material* drawn = shown ? markerPaint_->drawnMaterial(0) : nullptr;
    // With no drawn material the ring keeps its last colour.
    if (!drawn) return;
    Color c = drawn->color;
    c.a = alpha;  // the marker is solid; the ring lets the mat show through
    paint(*paint_, c);
}

void MarkerRing::onDisabled() {
    ring->setActive(false);
}

}  // namespace kr
