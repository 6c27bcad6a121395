#include "raid/TeamBRaiderController.h"
#include "match/PlayerInScore.h"
#include "match/Score.h"
#include "raid/GamePlayPlayers.h"
#include "raid/OnCourt.h"
#include "raid/OutPlayers.h"
#include "raid/RaidSelection.h"
#include "raid/RaiderIdenty.h"

#include "defence/LookAt.h"
#include "defence/TeamADefendPlayer.h"
#include "match/PlayerSelection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Device.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Require.h"
#include "platform/scene/Services.h"
#include "raid/Identy.h"
#include "raid/LineMarkers.h"

namespace kr {

namespace {
constexpr float kCloseInDistance = 5.0f;
}  // namespace

void TeamBRaiderController::onBegin() {
    startPosition = transform().position();
}

void TeamBRaiderController::onContactBegin(const Contact& contact) {
    GameObject& other = contact.gameObject();
    if (other.compareTag("PointB")) {
        lifeLinetouched.raise();
        isPointTaken = true;
    } else if (other.compareTag("BonusB")) {
        bonusTaken.raise();
        isBonusTaken = true;
    } else if (other.compareTag("Center")) {
        if (isBackOnCenter) {
            raidEnd.raise();
            raidOut = true;
            isBackOnCenter = false;
            RaidComplete();
        } else {
            raidStart.raise();
            isSuperRaid = false;
            isBackOnCenter = true;
        }
    }
    if (other.compareTag("Player")) touchDefender(other);
}

void TeamBRaiderController::touchDefender(GameObject& defender) {
    Identy& identy = requireComponent<Identy>(defender);
    if (identy.isTouched) return;
    playerToched.raise();
    requireComponent<TeamADefendPlayer>(defender).Touched();
    ++touchedPlayersList;
    identy.isTouched = true;
    services().device().vibrate(Buzz::Short);
}

void TeamBRaiderController::RaidComplete() {
    if (!isCatched) {
        if (isPointTaken) emptyRaid = 0;
        if (isBonusTaken)
            score->Raid(BonusValue);
        else
            ++emptyRaid;
        const int n = touchedPlayersList;
        if (n != 0) {
            // The count decides how many go out; the touches say who. Their
            // seats wait for the bench (PlayerUpdate).
            std::vector<int> out = gamePlayers->touchedSlots();
            out.resize(static_cast<std::size_t>(n), -1);
            templist = n;
            waitingOuts = out;
            OppoRaidSelection->PutOut(out);
            gamePlayers->PutOut(out);
            playerInScore->PutOut(out);
            score->Raid(n);
            if (n >= kSuperRaidTouches) isSuperRaid = true;
        }
    }
    raidEnd.raise();
    ResetPlayer();
    if (isSuperRaid) superRaid.raise();
    if (emptyRaid >= kEmptyRaidsOut) {
        teamAScore->TacklePoint(pointValue);
        const int out[] = {raiderSlot()};
        myRedSelection->PutOut(out);
        selfGameplayers->PutOut(out);
        teamB->PutOut(out);
        teamBStanding->PutOut(out);
        selfPlayerInScore->PutOut(out);
        emptyRaid = 0;
        services().device().vibrate(Buzz::Long);
    }
    rearmLineMarkers(scoreLines);
}

// A held raider goes out himself; his seat waits for the bench.
void TeamBRaiderController::Catched() {
    if (isCatched) return;
    isCatched = true;
    canPlayerOff = true;
    heldSlot = raiderSlot();
    if (!raidOut) requireComponent<Animator>(gameObject()).setTrigger("Fall");
    teamAScore->TacklePoint(pointValue);
    const int out[] = {heldSlot};
    myRedSelection->PutOut(out);
    selfGameplayers->PutOut(out);
    selfPlayerInScore->PutOut(out);
    SuperTakle();
}

int TeamBRaiderController::raiderSlot() const {
    const auto* picked = gameObject().getComponent<TeamBRaiderIdenty>();
    return picked ? selfGameplayers->slotOf(picked->index) : -1;
}

void TeamBRaiderController::SuperTakle() {
    remainingPlayers = standingCount(players);
    if (remainingPlayers <= kSuperTackleDefenders) superTackle.raise();
}

void TeamBRaiderController::CalculateClosePlayers() {
    for (GameObject* defender : playersWithin(players, transform().position(), kCloseInDistance)) {
        requireComponent<LookAt>(gameObject()).setEnabled(true);
        requireComponent<Animator>(*defender).setTrigger("Run");
    }
}

void TeamBRaiderController::ResetPlayer() {
    touchedPlayersList = 0;
    gamePlayers->ResetPlayers();
    transform().setPosition(startPosition);
    gamePlay->setActive(false);
    playerSelection->setActive(true);
    PlayerSelection& turns = requireComponent<PlayerSelection>(*playerSelection);
    if (isCatched)
        turns.Replay(0);
    else if (isPointTaken)
        turns.Replay(1);
    isBackOnCenter = false;
    isCatched = false;
    isPointTaken = false;
    isBonusTaken = false;
    playerSelectionS->SetToRaid();
}

void TeamBRaiderController::PlayerUpdate() {
    if (templist != 0) {
        waitingOuts.resize(static_cast<std::size_t>(templist), -1);
        teamA->PutOut(waitingOuts);
        templist = 0;
        waitingOuts.clear();
    }
    if (canPlayerOff) {
        const int out[] = {heldSlot};
        teamB->PutOut(out);
        teamBStanding->PutOut(out);
        canPlayerOff = false;
        heldSlot = -1;
    }
}

void TeamBRaiderController::StartRaidP() {
    playerSelectionS->SetToRaid();
}

}  // namespace kr
