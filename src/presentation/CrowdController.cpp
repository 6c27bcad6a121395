/*
 * Shows the supporters' lists and runs the cheer cycle of the seated members. A cheer only sets
 * triggers; Wake must follow it to switch the resting animators on, and one watch routine then
 * checks the woken seats each frame until all are back at rest. awake_ holds indexes into seats,
 * so seats must not be reordered or shortened while members cheer.
 */
#include "presentation/CrowdController.h"

#include "platform/animation/Animator.h"
#include "platform/render/MeshFilter.h"
#include "presentation/CrowdCheer.h"

namespace kr {

namespace {

constexpr const char* kSeated = "Sit";  // the crowd's animators rest in this state

void showAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& o : objects) o->setActive(shown);
}

}  // namespace

void CrowdController::onCreated() {
    for (const Seat& seat : seats) rest(seat);
}

void CrowdController::CrowdCelbration() {
    for (const Ref<GameObject>& block : crowdGroup)
        for (const Transform* row : block->transform().children())
            for (const Transform* member : row->children()) cheer(member->gameObject());
}

void CrowdController::AllCrowd() {
    showAll(teamACrowd, true);
    showAll(teamBCrowd, true);
}

void CrowdController::CrowdForTeamA() {
    // Hidden first, so an object in both lists ends up shown.
    showAll(teamBCrowd, false);
    showAll(teamACrowd, true);
}

void CrowdController::CrowdForTeamB() {
    showAll(teamACrowd, false);
    showAll(teamBCrowd, true);
}

void CrowdController::Wake() {
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const Seat& seat = seats[i];
        Animator* animator = seat.member->getComponent<Animator>();
        // An animator already on is skipped, which keeps a cheering seat from being added again.
        if (!animator || animator->enabled() || !animator->isTriggerSet(kCheerTrigger)) continue;
        animator->setEnabled(true);
        seat.member->getComponent<MeshFilter>()->setMesh(seat.cheering);
        awake_.push_back(i);
    }
    if (!awake_.empty() && !isRoutineRunning("Watch")) startRoutine("Watch", watch());
}

Routine CrowdController::watch() {
    while (!awake_.empty()) {
        co_await nextFrame();
        std::erase_if(awake_, [this](std::size_t i) {
            const Animator& animator = *seats[i].member->getComponent<Animator>();
            // A member just woken may still be in its seated state with the trigger pending;
            // without the trigger check it would be put to rest before it cheered.
            const bool sits = animator.started() && animator.isInState(kSeated) &&
                              !animator.isTriggerSet(kCheerTrigger);
            if (sits) rest(seats[i]);
            return sits;
        });
    }
}

void CrowdController::rest(const Seat& seat) {
    if (Animator* animator = seat.member->getComponent<Animator>()) animator->setEnabled(false);
    seat.member->transform().setLocalPosition(seat.place);
    seat.member->getComponent<MeshFilter>()->setMesh(seat.seated);
}

}  // namespace kr
