/*
 * Turns each order to a defender into a state change, and lets him start a hold himself when the
 * raider is near. The frame update refreshes the distance that both the random decision and
 * HoldForRun test, and the two share one latch, so whichever holds first blocks the other until
 * ResetAfterHold.
 */
#include "defence/TeamBNCPController.h"

#include <memory>

#include "defence/NCPStates.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/Require.h"
#include "raid/LookAt.h"
#include "raid/PlayerController.h"

namespace kr {

namespace {
constexpr float kOwnHoldReach = 0.5f;  // metres: closer than this, a free defender may hold
constexpr int kOwnHoldChances = 50;    // draws 0..49; 0..24 hold: one half
constexpr int kOwnHoldLastWin = 24;
constexpr float kRunHoldReach = 2.0f;  // metres, for HoldForRun
}  // namespace

TeamBNCPController::TeamBNCPController(GameObject& owner) : Behaviour(owner) {
    defineOperation("Front", [this] { Front(); });
    defineOperation("Back", [this] { Back(); });
    defineOperation("Idle", [this] { Idle(); });
    defineOperation("Hold", [this] { Hold(); });
    defineOperation("Run", [this] { Run(); });
    defineOperation("HoldForRun", [this] { HoldForRun(); });
    defineOperation("SetForHold", [this] { SetForHold(); });
    defineOperation("HoldCallFromSidePlayer", [this] { HoldCallFromSidePlayer(); });
    defineOperation("HoldSeccess", [this] { HoldSeccess(); });
    defineOperation("ResetAfterHold", [this] { ResetAfterHold(); });
}

void TeamBNCPController::onBegin() {
    startPosition = transform().position();
    startRotation = transform().rotation();
}

void TeamBNCPController::onUpdate() {
    // Refreshed ahead of the early returns, because HoldForRun reads this value without measuring
    // again.
    distance = kr::distance(transform().position(), target->transform().position());
    if (distance >= kOwnHoldReach || canHold) return;
    // A draw of 24 holds and 25 does not. A failed draw sets no latch, so he draws again next
    // frame: staying in reach for three frames gives a chance of 7 in 8.
    if (random().range(0, kOwnHoldChances) > kOwnHoldLastWin) return;
    Hold();
    canHold = true;
}

void TeamBNCPController::Front() {
    // Every switch makes a new state object, even for the state already running, and the machine
    // shares ownership of it.
    stateMachine.ChangeState(std::make_shared<NCPFront>(*this));
}

void TeamBNCPController::Back() {
    stateMachine.ChangeState(std::make_shared<NCPBack>(*this));
}

void TeamBNCPController::Idle() {
    stateMachine.ChangeState(std::make_shared<NCPIdle>(*this));
}

void TeamBNCPController::Hold() {
    // Does not touch canHold; the two callers here that must not repeat set it themselves.
    stateMachine.ChangeState(std::make_shared<NCPHold>(*this));
}

void TeamBNCPController::Run() {
    stateMachine.ChangeState(std::make_shared<NCPRun>(*this));
}

void TeamBNCPController::HoldForRun() {
    // Unlike the frame update there is no draw: at 1.2 metres with the latch open, the hold is
    // certain.
    if (distance >= kRunHoldReach || canHold) return;
    Hold();
    canHold = true;
}

void TeamBNCPController::SetForHold() {
    requireComponent<LookAt>(gameObject()).setEnabled(true);
}

void TeamBNCPController::HoldCallFromSidePlayer() {
    requireComponent<LookAt>(gameObject()).setEnabled(true);
}

void TeamBNCPController::HoldSeccess() {
    requireComponent<Animator>(*target).setTrigger("Fall");
    // Success is taken as given here, with no test of distance or latch.
    requireComponent<PlayerController>(*target).HeldBy(gameObject());
}

// Before the first frame there is no start pose yet: the defender stays put.
void TeamBNCPController::ResetAfterHold() {
    requireComponent<LookAt>(gameObject()).setEnabled(false);
    if (started()) {
        transform().setRotation(startRotation);
        transform().setPosition(startPosition);
    }
    // Outside the started() test, so the latch opens again even when there is no pose to restore.
    canHold = false;
}

}  // namespace kr
