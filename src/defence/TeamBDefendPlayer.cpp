#include "defence/TeamBDefendPlayer.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Require.h"
#include "raid/LookAt.h"
#include "raid/PlayerController.h"

namespace kr {

namespace {
constexpr float kHoldReach = 1.0f;   // metres, world
constexpr int kSuccessChances = 25;  // draws 0..24; 0..15 land the hold
constexpr int kSuccessLastWin = 15;
constexpr float kTurnBackDelay = 0.1f;  // seconds of game time
}  // namespace

TeamBDefendPlayer::TeamBDefendPlayer(GameObject& owner) : Behaviour(owner) {
    defineOperation("SetForHold", [this] { SetForHold(); });
    defineOperation("ResetAfterHold", [this] { ResetAfterHold(); });
    defineOperation("HoldSeccess", [this] { HoldSeccess(); });
    defineOperation("ResetPosition", [this] { ResetPosition(); });
}

void TeamBDefendPlayer::onBegin() {
    anim = requireComponent<Animator>(gameObject());
    startPosition = transform().position();
    startRotation = transform().rotation();
}

void TeamBDefendPlayer::onUpdate() {
    distance = kr::distance(target->transform().position(), transform().position());
    if (distance < kHoldReach && !isHoldSuccess) {
        anim->setTrigger("Hold");
        isHoldSuccess = true;
    }
}

void TeamBDefendPlayer::onContactBegin(const Contact& contact) {
    if (contact.gameObject().compareTag("Limit")) anim->setTrigger("Idle");
}

void TeamBDefendPlayer::CallAnimation(const std::string& trigger) {
    anim->setTrigger(trigger);
}

// The local rotation now is what the defender turns back to after the hold.
void TeamBDefendPlayer::SetForHold() {
    startRotation = transform().localRotation();
    requireComponent<LookAt>(gameObject()).setEnabled(true);
}

void TeamBDefendPlayer::ResetAfterHold() {
    requireComponent<LookAt>(gameObject()).setEnabled(false);
    startRoutine("ResetAfterHoldD", ResetAfterHoldD());
}

Routine TeamBDefendPlayer::ResetAfterHoldD() {
    co_await wait(kTurnBackDelay);
    transform().setLocalRotation(startRotation);
}

void TeamBDefendPlayer::HoldSeccess() {
    temp = random().range(0, kSuccessChances);
    if (temp > kSuccessLastWin) return;  // failed: the latch keeps it from trying again
    isHoldSuccess = true;
    requireComponent<PlayerController>(*target).HeldBy(gameObject());
}

// Before the first frame there is no start pose yet: the defender stays put.
void TeamBDefendPlayer::ResetPosition() {
    if (!started()) return;
    transform().setPosition(startPosition);
    transform().setRotation(startRotation);
}

}  // namespace kr
