/*
 * Lists the defenders active this frame, sets them apart pair by pair, then moves the raider off
 * each one not holding. Each step reads the positions the step before left. The raider goes last,
 * so he is measured against where the defenders end up.
 */
#include "scenes/match/behaviours/BodySpacing.h"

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
    const Vector3 away = now > 1e-4f ? gap / now : Vector3{1, 0, 0};
    // With spacing 0.6 and centres 0.4 apart, 0.2 is short: at share 0.5 each moves 0.1, at share
    // 0 `a` moves the whole 0.2.
    const float short_ = spacing - now;
    a.setPosition(aAt + away * (short_ * (1 - bShare)));
    if (b) b->setPosition(bAt - away * (short_ * bShare));
}

}  // namespace

void BodySpacing::onBegin() {
    // An empty defender still gets an entry, so one index serves both lists.
    for (const Ref<GameObject>& d : defenders)
        animators_.emplace_back(d ? d->getComponent<Animator>() : nullptr);
}

void BodySpacing::onLateUpdate() {
    onCourt_.clear();
    for (std::size_t i = 0; i < defenders.size() && i < animators_.size(); ++i)
        if (defenders[i] && defenders[i]->activeInHierarchy()) onCourt_.push_back(i);
    for (std::size_t i = 0; i < onCourt_.size(); ++i)
        for (std::size_t j = i + 1; j < onCourt_.size(); ++j) {
            Transform& b = defenders[onCourt_[j]]->transform();
            setApart(defenders[onCourt_[i]]->transform(), &b, b.position(), defenderSpacing, 0.5f);
        }
    if (!raider || !raider->activeInHierarchy() || (raiderHeld && raiderHeld())) return;
    for (std::size_t d : onCourt_)
        if (!holding(d))
            setApart(raider->transform(), nullptr, defenders[d]->transform().position(),
                     raiderSpacing, 0);
}

bool BodySpacing::holding(std::size_t defender) const {
    // Without an animator a defender counts as not holding.
    const Animator* animator = animators_[defender].get();
    return animator && animator->currentStateName() == holdState;
}

}  // namespace kr
