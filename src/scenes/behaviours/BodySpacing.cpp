#include "scenes/behaviours/BodySpacing.h"

#include <cmath>

#include "platform/animation/Animator.h"

namespace kr {

namespace {

// Sets `a` (and `b`, by `bShare` of it) apart until `spacing` lies between
// them across the court; no height changes. Two on one spot part along x.
void setApart(Transform& a, Transform* b, Vector3 bAt, float spacing, float bShare) {
    const Vector3 aAt = a.position();
    Vector3 gap = aAt - bAt;
    gap.y = 0;
    const float now = gap.length();
    if (now >= spacing) return;
    // A gap this small gives no usable direction, and dividing by a zero length must be avoided.
    const Vector3 away = now > 1e-4f ? gap / now : Vector3{1, 0, 0};
    const float short_ = spacing - now;
    // Two defenders 0.4 apart with spacing 0.6 are 0.2 short, so each moves 0.1. With bShare 0, a
    // moves the whole 0.2.
    a.setPosition(aAt + away * (short_ * (1 - bShare)));
    if (b) b->setPosition(bAt - away * (short_ * bShare));
}

}  // namespace

void BodySpacing::onLateUpdate() {
    std::vector<Transform*> onCourt;
    for (const Ref<GameObject>& d : defenders)
        if (d && d->activeInHierarchy()) onCourt.push_back(&d->transform());
    for (std::size_t i = 0; i < onCourt.size(); ++i)
        for (std::size_t j = i + 1; j < onCourt.size(); ++j)
            setApart(*onCourt[i], onCourt[j], onCourt[j]->position(), defenderSpacing, 0.5f);
    if (!raider || !raider->activeInHierarchy() || (raiderHeld && raiderHeld())) return;
    for (Transform* d : onCourt)
        if (!holding(d->gameObject()))
            setApart(raider->transform(), nullptr, d->position(), raiderSpacing, 0);
}

bool BodySpacing::holding(const GameObject& defender) const {
    const Animator* animator = defender.getComponent<Animator>();
    return animator && animator->currentStateName() == holdState;
}

}  // namespace kr
