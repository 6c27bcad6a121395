/*
 * Drives rings from the state of other objects, in the late update. ReachRing chooses between two
 * colours by the defender's animation state and the raider's distance; MarkerRing copies
 * visibility and colour from a marker. Both find their renderers in onBegin, before the late
 * update paints with them, and hide the ring when they go off.
 */
#include "scenes/behaviours/ReachRing.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Require.h"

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

void ReachRing::onLateUpdate() {
    const bool raiding = raider->activeInHierarchy();
    const bool goesFor = raiding && closing();
    const bool near =
        raiding && distance(raider->transform().position(), transform().position()) < reach;
    ring->setActive(goesFor || near);
    // Closing wins over near: a defender in a closing state 1 metre from the raider gets
    // closingColor, not nearColor.
    if (goesFor || near) paint(*paint_, goesFor ? closingColor : nearColor);
}

bool ReachRing::closing() const {
    const std::string& state = animator->currentStateName();
    return std::find(closingIn.begin(), closingIn.end(), state) != closingIn.end();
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
    // A hidden marker, or one with no drawn material, leaves the ring's colour as it was.
    if (!drawn) return;
    Color c = drawn->color;
    c.a = alpha;  // the marker is solid; the ring lets the mat show through
    paint(*paint_, c);
}

void MarkerRing::onDisabled() {
    ring->setActive(false);
}

}  // namespace kr
