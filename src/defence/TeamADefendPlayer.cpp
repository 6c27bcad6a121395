/*
 * Each frame measures how far the raider is and from that decides whether the marker shows and
 * whether a tap counts. An accepted tap arms the hold and starts the run, and the frame update
 * fires the hold once the raider is close enough. The named operations then settle the hold or put
 * the defender back to his starting state, as disabling him also does.
 */
#include "defence/TeamADefendPlayer.h"

#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Require.h"
#include "raid/LookAt.h"
#include "raid/TeamBRaiderController.h"

namespace kr {

namespace {
Material& markerMaterial(GameObject& marker) {
    return requireComponent<Renderer>(marker).material(0);
}
}  // namespace

TeamADefendPlayer::TeamADefendPlayer(GameObject& owner) : Behaviour(owner) {
    // The strings are separate from the method names, so renaming a method leaves its operation's
    // name as it was.
    defineOperation("CheckHoldSuccess", [this] { CheckHoldSuccess(); });
    defineOperation("HoldSeccess", [this] { HoldSeccess(); });
    defineOperation("ResetAfterHold", [this] { ResetAfterHold(); });
    defineOperation("SetForHold", [this] { SetForHold(); });
}

void TeamADefendPlayer::onBegin() {
    startPosition = transform().position();
    startRotation = transform().localRotation();
    // Taken before Touched can paint the marker red, so that ResetAfterHold can restore it.
    tetraStartColor = markerMaterial(*tetra).color;
}

void TeamADefendPlayer::onUpdate() {
    // The member distance hides the function of that name, hence the kr:: prefix.
    distance = kr::distance(target->transform().position(), transform().position());
    if (GotTouched) {
        tetra->setActive(true);
        canCatch = true;
    } else {
        // With the default reaches, a raider 1.5 away shows the marker and allows a tap, but the
        // hold waits until he is nearer than 1.0.
        canCatch = distance < holdDistance;
        tetra->setActive(canCatch);
    }
    if (distance < holdFrom && isHoldPressed) {
        requireComponent<Animator>(gameObject()).setTrigger("Hold");
        requireComponent<LookAt>(gameObject()).setEnabled(true);
    }
}

void TeamADefendPlayer::onTapped() {
    // Judged by the last update, so a tap counts only while the marker was last switched on.
    if (!canCatch) return;
    isHoldPressed = true;
    requireComponent<LookAt>(gameObject()).setEnabled(true);
    requireComponent<Animator>(gameObject()).setTrigger("Run");
}

void TeamADefendPlayer::Touched() {
    markerMaterial(*tetra).color = Color::red();
    // From the next update on, this keeps him tappable at any distance until ResetAfterHold.
    GotTouched = true;
}

void TeamADefendPlayer::CheckHoldSuccess() {
    const bool missed = !requireComponent<TeamBRaiderController>(*target).isCatched;
    if (missed && chaseAfterMiss) requireComponent<Animator>(gameObject()).setTrigger("Run");
    if (missed && !chaseAfterMiss) {  // he stays where his dive left him until tapped again
        isHoldPressed = false;
        requireComponent<LookAt>(gameObject()).setEnabled(false);
    }
    Animator& raider = requireComponent<Animator>(*target);
    if (raider.currentStateName() == "Raid") raider.setTrigger("Fall");
}

void TeamADefendPlayer::HoldSeccess() {
    requireComponent<TeamBRaiderController>(*target).HeldBy(gameObject());
}

void TeamADefendPlayer::ResetAfterHold() {
    markerMaterial(*tetra).color = tetraStartColor;
    requireComponent<LookAt>(gameObject()).setEnabled(false);
    if (started()) {  // before its first frame there is no start pose to go back to
        transform().setRotation(startRotation);
        transform().setPosition(startPosition);
    }
    GotTouched = false;
    canCatch = false;
    isHoldPressed = false;
}

}  // namespace kr
