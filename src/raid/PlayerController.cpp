#include "raid/PlayerController.h"
#include "match/PlayerInScore.h"
#include "match/Score.h"
#include "raid/GamePlayPlayers.h"
#include "raid/OnCourt.h"
#include "raid/OutPlayers.h"
#include "raid/RaidSelection.h"
#include "raid/RaiderIdenty.h"

#include <limits>
#include <string>

#include "defence/LookAt.h"
#include "defence/TeamBNCPController.h"
#include "match/PlayerSelection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Device.h"
#include "platform/core/Random.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Require.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "platform/ui/Joystick.h"
#include "raid/Identy.h"
#include "raid/LineMarkers.h"
#include "raid/TeamBRaiderController.h"

namespace kr {

namespace {
constexpr int kDoOrDieCount = 2;          // empty raids before the one that must score
constexpr float kCloseInDistance = 2.0f;  // metres, world
constexpr int kHoldChances = 50;          // a touch draws 0..49; 0..9 makes the defender hold
constexpr int kHoldLastWin = 9;
constexpr float kPursuitDepth = 3.5f;  // metres, local z: deep in team B's half
constexpr float kPursuitDelay = 2.0f;  // seconds of game time standing still
}  // namespace

PlayerController::PlayerController(GameObject& owner) : Behaviour(owner) {
    defineOperation("Catched", [this] { Catched(); });
    defineOperation("RaidComplete", [this] { RaidComplete(); });
    defineOperation("CalculateClosePlayers", [this] { CalculateClosePlayers(); });
    defineOperation("StartRaid", [this] { StartRaid(); });
    defineOperation("StartDefend", [this] { StartDefend(); });
    defineOperation("Hand", [this] { Hand(); });
    defineOperation("Leg", [this] { Leg(); });
    defineOperation("Fall", [this] { Fall(); });
    defineOperation("SuperRaid", [this] { SuperRaid(); });
}

void PlayerController::onBegin() {
    anim->setController(animForVariation);
    startPosition = transform().position();
}

void PlayerController::onEnabled() {
    raiderController->PlayerUpdate();
}

// The idle pursuit: a raider standing still deep across for more than the
// delay sends the closest defender running at it, once until it moves.
void PlayerController::onUpdate() {
    if (transform().localPosition().z <= kPursuitDepth || joystick->value() != Vector2::zero()) {
        canHoldMe = false;
        timerDuration = 0;
        return;
    }
    if (timerDuration <= kPursuitDelay) {
        timerDuration += time().deltaTime();
        return;
    }
    if (canHoldMe) return;
    GameObject* closest = GetClosestEnemy(players);
    if (!closest) return;
    requireComponent<LookAt>(*closest).setEnabled(true);
    requireComponent<TeamBNCPController>(*closest).Run();
    canHoldMe = true;
}

void PlayerController::onContactBegin(const Contact& contact) {
    GameObject& other = contact.gameObject();
    if (other.compareTag("Point")) {
        lifeLinetouched.raise();
        isPointTaken = true;
    } else if (other.compareTag("Bonus")) {
        bonusTaken.raise();
        isBonusTaken = true;
    } else if (other.compareTag("Center")) {
        touchCenter();
    }
    if (other.compareTag("Enemy")) touchDefender(other);
}

void PlayerController::touchCenter() {
    if (isBackOnCenter) {
        isBackOnCenter = false;
        RaidComplete();
        return;
    }
    raidStart.raise();
    isSuperRaid = false;
    isBackOnCenter = true;
    // A fall clip missing from the content is logged; the raid still starts.
    gameObject().scene().call(*this, "Fall", [this] { Fall(); });
    if (emptyRaid == kDoOrDieCount) doOrDieRaid.raise();
}

void PlayerController::touchDefender(GameObject& defender) {
    Identy& identy = requireComponent<Identy>(defender);
    if (identy.isTouched) return;
    playerToched.raise();
    ++touchedPlayersList;
    identy.isTouched = true;
    if (random().range(0, kHoldChances) <= kHoldLastWin)
        requireComponent<Animator>(defender).setTrigger("Hold");
    services().device().vibrate(Buzz::Short);
}

void PlayerController::RaidComplete() {
    if (!isCatched && !isBackOnCenter) scoreReturn();
    raidEnd.raise();
    if (isBackOnCenter && !isCatched) raiderOut();  // closed while still across
    ResetPlayer();
    gamePlayPlayers->ResetPlayers();
    if (isSuperRaid) superRaid.raise();
    if (emptyRaid >= kEmptyRaidsOut) {
        raiderOut();
        emptyRaid = 0;
    }
    rearmLineMarkers(scoreLines);
}

// A raid that came back (or never started): the point line clears the
// empty count, the bonus line scores, and every different touch puts out
// the defender touched, on court, in the line-ups, on the bench and on the
// tally.
void PlayerController::scoreReturn() {
    if (isPointTaken) emptyRaid = 0;
    if (isBonusTaken)
        score->Raid(BonusValue);
    else
        ++emptyRaid;
    const int n = touchedPlayersList;
    if (n == 0) return;
    // The count decides how many go out; the touches say who.
    std::vector<int> out = gamePlayPlayers->touchedSlots();
    out.resize(static_cast<std::size_t>(n), -1);
    OppoRaidSelection->PutOut(out);
    gamePlayPlayers->PutOut(out);
    teamB->PutOut(out);
    teamBStanding->PutOut(out);
    playerInScore->PutOut(out);
    score->Raid(n);
    if (n >= kSuperRaidTouches) isSuperRaid = true;
}

// The raider who was held or failed goes out himself, on every set.
void PlayerController::raiderOut() {
    teamBScore->TacklePoint(pointValue);
    const int out[] = {raiderSlot()};
    myRedSelection->PutOut(out);
    selfGameplayers->PutOut(out);
    teamA->PutOut(out);
    selfPlayerInScore->PutOut(out);
    services().device().vibrate(Buzz::Long);
}

int PlayerController::raiderSlot() const {
    const auto* picked = gameObject().getComponent<TeamARaiderIdenty>();
    return picked ? selfGameplayers->slotOf(picked->index) : -1;
}

void PlayerController::Catched() {
    if (!isCatched) {
        isCatched = true;
        requireComponent<Animator>(gameObject()).setTrigger("Fall");
        requireComponent<Rigidbody>(gameObject()).isKinematic = true;
        catched.raise();
        raiderOut();
        SuperTakle();
    }
    CalculateClosePlayers();
}

void PlayerController::SuperTakle() {
    remainingPlayers = standingCount(players);
    if (remainingPlayers <= kSuperTackleDefenders) superTackle.raise();
}

void PlayerController::CalculateClosePlayers() {
    for (GameObject* defender : playersWithin(players, transform().position(), kCloseInDistance))
        requireComponent<TeamBNCPController>(*defender).Hold();
}

void PlayerController::ResetPlayer() {
    touchedPlayersList = 0;
    gamePlayPlayers->ResetPlayers();
    transform().setPosition(startPosition);
    isBackOnCenter = false;
    gamePlay->setActive(false);
    playerSelection->setActive(true);
    requireComponent<Rigidbody>(gameObject()).isKinematic = false;
    // The umpire signals only for a raid that reached the point line: for
    // team B if the raider was caught, else for team A.
    if (isPointTaken) requireComponent<PlayerSelection>(*playerSelection).Replay(isCatched ? 1 : 0);
    isCatched = false;
    playerSelectionS->SetToDefend();
    isPointTaken = false;
    isBonusTaken = false;
}

void PlayerController::StartDefend() {
    playerSelectionS->SetToDefend();
}

GameObject* PlayerController::GetClosestEnemy(const std::vector<Ref<GameObject>>& enemies) const {
    GameObject* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    const Vector3 from = transform().localPosition();
    for (const Ref<GameObject>& enemy : enemies) {
        const float d = distance(enemy->transform().localPosition(), from);
        if (d < best) {
            best = d;
            closest = enemy.get();
        }
    }
    return closest;
}

void PlayerController::Hand() {
    const float x = transform().localPosition().x;
    if (x < 0)
        putInSlot("Hand", leftHand, "leftHand");
    else if (x > 0)
        putInSlot("Hand", rightHand, "rightHand");
    anim->setTrigger("Hand");
}

void PlayerController::Leg() {
    const float x = transform().position().x;
    if (x < 0)
        putInSlot("Kick", leftLeg, "leftLeg");
    else if (x > 0)
        putInSlot("Kick", rightLeg, "rightLeg");
    anim->setTrigger("Leg");
}

void PlayerController::Fall() {
    putInSlot("Fall", fall, "fall");
}

// A clip drawn uniformly from `clips` goes into the override slot; the
// animator picks it up when it next enters a state playing that slot.
void PlayerController::putInSlot(const char* slot, const std::vector<AnimationClip>& clips,
                                 const char* listName) {
    if (!animForVariation) throw MissingReference("animForVariation is empty");
    if (clips.empty()) throw EngineError(std::string("no clips in ") + listName);
    const int pick = random().range(0, static_cast<int>(clips.size()));
    animForVariation->set(slot, clips.at(static_cast<std::size_t>(pick)));
}

}  // namespace kr
