#pragma once

#include <memory>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class RaidSelection;

class OutPlayers;

class GamePlayPlayers;

class Score;

class PlayerInScore;

class Animator;
class Joystick;
class PlayerSelection;
class TeamBRaiderController;

// The player's raider: reacts to its contacts on the way over the centre line
// into team B's half and back, and applies the raid's outcome — touch and
// bonus points for team A, team B's players out, the empty-raid count with
// the do-or-die raid, the tackle point for team B when caught — then hands
// the turn to the computer. Standing still deep in team B's half draws the
// nearest defender; hand, kick and fall clips vary from move to move.
class PlayerController : public Behaviour {
public:
    explicit PlayerController(GameObject& owner);

    int pointValue = 1;  // team B's points for each out of this raider
    int BonusValue = 1;  // team A's points for the bonus line
    bool isPointTaken = false;
    bool isBonusTaken = false;
    bool isBackOnCenter = false;  // the raid is under way: the next centre contact ends it
    bool isCatched = false;
    Hook<> raidStart;
    Hook<> raidEnd;
    Hook<> bonusTaken;
    Hook<> catched;
    Hook<> lifeLinetouched;
    Hook<> playerToched;
    Hook<> doOrDieRaid;
    Hook<> superRaid;
    Hook<> superTackle;
    int emptyRaid = 0;  // carried from raid to raid
    Ref<RaidSelection> myRedSelection;
    Ref<RaidSelection> OppoRaidSelection;
    int touchedPlayersList = 0;  // different defenders touched in this raid
    Ref<GameObject> playerSelection;
    Ref<GameObject> gamePlay;
    Ref<PlayerSelection> playerSelectionS;
    Ref<PlayerInScore> playerInScore;
    Ref<PlayerInScore> selfPlayerInScore;
    Ref<GamePlayPlayers> gamePlayPlayers;
    Ref<GamePlayPlayers> selfGameplayers;
    Ref<Score> score;
    Ref<Score> teamBScore;
    Ref<Animator> anim;
    std::shared_ptr<AnimatorOverrideController> animForVariation;  // slots "Hand", "Kick", "Fall"
    std::vector<AnimationClip> leftHand;
    std::vector<AnimationClip> rightHand;
    std::vector<AnimationClip> leftLeg;
    std::vector<AnimationClip> rightLeg;
    std::vector<AnimationClip> fall;
    Vector3 startPosition;                 // world, taken before the first frame
    std::vector<Ref<GameObject>> players;  // team B's seven defenders
    Ref<GameObject> umpire;
    std::vector<Ref<GameObject>> scoreLines;
    Ref<Behaviour> umpireCamera;
    int remainingPlayers = 0;
    bool isSuperRaid = false;
    float xPos = 0;         // written by the centre zones
    int moveDirection = 0;  // written and read by the zones
    Ref<Joystick> joystick;
    float timerDuration = 0;  // seconds of game time standing still deep across
    bool canHoldMe = false;   // the idle pursuit has fired
    Ref<OutPlayers> teamA;
    Ref<OutPlayers> teamB;
    Ref<OutPlayers> teamBStanding;
    Ref<TeamBRaiderController> raiderController;

    void onBegin() override;
    void onEnabled() override;
    void onUpdate() override;
    void onContactBegin(const Contact& contact) override;

    void Catched();
    void RaidComplete();
    void ResetPlayer();
    void CalculateClosePlayers();
    void StartRaid() { raidStart.raise(); }
    void StartDefend();
    void Hand();
    void Leg();
    void Fall();
    void SuperRaid() {}

private:
    void touchCenter();
    void touchDefender(GameObject& defender);
    void scoreReturn();
    void raiderOut();
    int raiderSlot() const;  // his squad slot; -1 when the raider carries no pick
    void SuperTakle();
    GameObject* GetClosestEnemy(const std::vector<Ref<GameObject>>& enemies) const;
    void putInSlot(const char* slot, const std::vector<AnimationClip>& clips, const char* listName);
};

}  // namespace kr
