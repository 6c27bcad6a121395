/*
 * Applies what a team B raid leads to. RaidComplete scores the raid unless the raider was held,
 * raises the end hooks, resets the court and then checks the run of empty raids, while Catched
 * puts the held raider himself out. Both leave bench seats pending in waitingOuts and heldSlot,
 * and PlayerUpdate empties them later.
 */
#include "raid/TeamBRaiderController.h"
#include "content/RuleNumbers.h"
#include "match/Score.h"
#include "raid/GamePlayPlayers.h"
#include "raid/OnCourt.h"

#include "match/PlayerSelection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Device.h"
#include "platform/scene/Require.h"
#include "platform/scene/Services.h"
#include "raid/Defender.h"
#include "raid/LineMarkers.h"
#include "raid/LookAt.h"

#include <utility>

namespace kr {

namespace {
constexpr float kCloseInDistance = 5.0f;
}  // namespace

TeamBRaiderController::TeamBRaiderController(GameObject& owner) : Raider(owner, TeamSide::TeamB) {}

void TeamBRaiderController::onBegin() {
    startPosition = transform().position();
}

// The defender touched shows it on his marker.
void TeamBRaiderController::touchedDefender(GameObject& defender) {
    requireComponent<Defender>(defender).Touched();
}

void TeamBRaiderController::RaidComplete() {
    // A held raid scores nothing here, since Catched has already put the raider out. The test has
    // to come before ResetPlayer, which clears isCatched.
    if (!isCatched) {
        // Who it put out waits for the bench (PlayerUpdate).
        std::vector<int> out = scoreReturn(Seats::Later);
        if (!out.empty()) {
            templist = static_cast<int>(out.size());
            waitingOuts = std::move(out);
        }
    }
    raidEnd.raise();
    ResetPlayer();
    if (isSuperRaid) superRaid.raise();
    if (emptyRaid >= rules::kEmptyRaidsOut) {
        goOut(raiderSlot(), Seats::Now);
        emptyRaid = 0;
        services().device().vibrate(Buzz::Long);
    }
    rearmLineMarkers(scoreLines);
    // Told after the empty-raid check, so the count is 0 when the raider has just gone out for it.
    tell(raidnote::Ended{TeamSide::TeamB, emptyRaid});
}

// A held raider goes out himself; his seat waits for the bench.
void TeamBRaiderController::Catched() {
    // Once per raid: the flag stays set until ResetPlayer, so a second catch cannot put the raider
    // out twice.
    if (isCatched) return;
    isCatched = true;
    tell(raidnote::Held{-1});
    canPlayerOff = true;
    heldSlot = raiderSlot();
    if (!raidOut) requireComponent<Animator>(gameObject()).setTrigger("Fall");
    goOut(heldSlot, Seats::Later, true);
}

void TeamBRaiderController::CalculateClosePlayers() {
    for (GameObject* defender : playersWithin(players, transform().position(), kCloseInDistance)) {
        // Inside the loop, so the raider turns to look only when at least one defender is in
        // range.
        requireComponent<LookAt>(gameObject()).setEnabled(true);
        requireComponent<Animator>(*defender).setTrigger("Run");
    }
}

void TeamBRaiderController::ResetPlayer() {
    touchedPlayersList = 0;
    other.court->ResetPlayers();
    transform().setPosition(startPosition);
    gamePlay->setActive(false);
    turns->gameObject().setActive(true);
    // Comes before the flags below are cleared, while they still tell how the raid went.
    signalTheUmpire();
    isBackOnCenter = false;
    isCatched = false;
    isPointTaken = false;
    isBonusTaken = false;
    turns->SetToRaid();
}

void TeamBRaiderController::PlayerUpdate() {
    if (templist != 0) {
        // Makes the list match the count, padding with -1, which seat() passes on without asking
        // the tally: a count of 2 with slot 4 alone gives 4, -1.
        waitingOuts.resize(static_cast<std::size_t>(templist), -1);
        seat(other, waitingOuts);
        templist = 0;
        waitingOuts.clear();
    }
    if (canPlayerOff) {
        const int out[] = {heldSlot};
        seat(own, out);
        canPlayerOff = false;
        heldSlot = -1;
    }
}

}  // namespace kr
