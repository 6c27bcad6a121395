#include "raid/PlayerController.h"
#include "content/RuleNumbers.h"
#include "match/Score.h"
#include "raid/GamePlayPlayers.h"
#include "raid/OnCourt.h"

#include <limits>
#include <string>

#include "match/PlayerSelection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Device.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Require.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/time/Time.h"
#include "platform/ui/Joystick.h"
#include "raid/Defender.h"
#include "raid/LineMarkers.h"
#include "raid/LookAt.h"
#include "raid/TeamBRaiderController.h"

namespace kr {

namespace {
constexpr float kCloseInDistance = 2.0f;  // metres, world
constexpr int kHoldChances = 50;          // a touch draws 0..49; 0..9 makes the defender hold
constexpr int kHoldLastWin = 9;
constexpr float kPursuitDepth = 3.5f;  // metres, local z: deep in team B's half
constexpr float kPursuitDelay = 2.0f;  // seconds of game time standing still
}  // namespace

PlayerController::PlayerController(GameObject& owner) : Raider(owner, TeamSide::TeamA) {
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
    requireComponent<Defender>(*closest).Run();
    canHoldMe = true;
}

// Over the centre line: the fall clip for a hold to come, and the call
// of a raid that must score.
void PlayerController::raidBegan() {
    // A fall clip missing from the content is logged; the raid still starts.
    gameObject().scene().call(*this, "Fall", [this] { Fall(); });
    if (emptyRaid == rules::kEmptyRaidsOut - 1) doOrDieRaid.raise();
}

// The defender touched may grab at once.
void PlayerController::touchedDefender(GameObject& defender) {
    if (random().range(0, kHoldChances) <= kHoldLastWin)
        requireComponent<Animator>(defender).setTrigger("Hold");
}

void PlayerController::RaidComplete() {
    if (!isCatched && !isBackOnCenter) scoreReturn(Seats::Now);
    raidEnd.raise();
    if (isBackOnCenter && !isCatched) raiderOut();  // closed while still across
    ResetPlayer();
    other.court->ResetPlayers();
    if (isSuperRaid) superRaid.raise();
    if (emptyRaid >= rules::kEmptyRaidsOut) {
        raiderOut();
        emptyRaid = 0;
    }
    rearmLineMarkers(scoreLines);
    tell(raidnote::Ended{TeamSide::TeamA, emptyRaid});
}

// The raider who was held or failed goes out himself, on every set.
void PlayerController::raiderOut(bool held) {
    goOut(raiderSlot(), Seats::Now, held);
    services().device().vibrate(Buzz::Long);
}

void PlayerController::Catched() {
    if (!isCatched) {
        isCatched = true;
        tell(raidnote::Held{-1});
        requireComponent<Animator>(gameObject()).setTrigger("Fall");
        requireComponent<Rigidbody>(gameObject()).isKinematic = true;
        catched.raise();
        raiderOut(true);
    }
    CalculateClosePlayers();
}

void PlayerController::CalculateClosePlayers() {
    for (GameObject* defender : playersWithin(players, transform().position(), kCloseInDistance))
        requireComponent<Defender>(*defender).Hold();
}

void PlayerController::ResetPlayer() {
    touchedPlayersList = 0;
    other.court->ResetPlayers();
    transform().setPosition(startPosition);
    isBackOnCenter = false;
    gamePlay->setActive(false);
    turns->gameObject().setActive(true);
    requireComponent<Rigidbody>(gameObject()).isKinematic = false;
    signalTheUmpire();
    isCatched = false;
    turns->SetToDefend();
    isPointTaken = false;
    isBonusTaken = false;
}

void PlayerController::StartDefend() {
    turns->SetToDefend();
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
