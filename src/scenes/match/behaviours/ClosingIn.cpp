/*
 * Times the raider's stay from frame to frame and sends defenders at him one by one. Each update
 * first idles runners who have had their hold, then adds to the two clocks while the raid is on,
 * and once the next run is due picks the nearest free defender. The count of runs sent outlives a
 * pause in raiding; only enabling clears it.
 */
#include "scenes/match/behaviours/ClosingIn.h"

#include <limits>

#include "defence/TeamBNCPController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Require.h"
#include "platform/time/Time.h"
#include "raid/LookAt.h"

namespace kr {

namespace {
bool running(const TeamBNCPController& d) {
    return d.animator && d.animator->isInState("Run");
}
}  // namespace

void ClosingIn::onEnabled() {
    across_ = pressing_ = 0;
    sent_ = 0;
}

void ClosingIn::onUpdate() {
    // Comes before the raiding check, so a spent runner is stopped even when the raid is no longer
    // on.
    stopSpentRunners();
    if (!raiding || !raiding()) {
        across_ = pressing_ = 0;
        return;
    }
    across_ += time().deltaTime();
    if (!pressing() || sent_ >= chasers) return;
    pressing_ += time().deltaTime();
    // pressing_ is not cleared after a run, so the waits add up: with the defaults, runs fall due
    // at 0.35, 2.85 and 5.35 seconds.
    const float due = reactSeconds + lingerSeconds / 2 * static_cast<float>(sent_);
    if (pressing_ < due) return;
    TeamBNCPController* chaser = nearestFree();
    // With nobody free sent_ stays as it is, so the search is repeated next frame.
    if (!chaser) return;
    requireComponent<LookAt>(chaser->gameObject()).setEnabled(true);
    chaser->Run();
    ++sent_;
}

bool ClosingIn::pressing() const {
    return across_ > lingerSeconds || raider->transform().position().z > deepZ;
}

// Free: on court, not yet had his own hold, not already going for him.
TeamBNCPController* ClosingIn::nearestFree() const {
    TeamBNCPController* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const Vector3 at = raider->transform().position();
    for (const Ref<TeamBNCPController>& d : defenders) {
        if (!d || !d->isActiveAndEnabled() || d->canHold || running(*d)) continue;
        const float away = distance(d->transform().position(), at);
        if (away < bestDistance) {
            best = d.get();
            bestDistance = away;
        }
    }
    return best;
}

void ClosingIn::stopSpentRunners() {
    for (const Ref<TeamBNCPController>& d : defenders)
        if (d && d->isActiveAndEnabled() && d->canHold && running(*d)) d->Idle();
}

}  // namespace kr
