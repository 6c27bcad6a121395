#pragma once

#include <memory>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "raid/Raider.h"

namespace kr {

class Animator;
class Joystick;
class TeamBRaiderController;

// The player's raider: over the centre line into team B's half and back
// (Raider), he applies the raid's outcome — touch and bonus points for
// team A, team B's players out, the empty-raid count with the do-or-die
// raid, the tackle point for team B when caught — then hands the turn to
// the computer. Standing still deep in team B's half draws the nearest
// defender; hand, kick and fall clips vary from move to move.
class PlayerController : public Raider {
public:
    explicit PlayerController(GameObject& owner);

    Hook<> catched;
    Ref<Animator> anim;
    std::shared_ptr<AnimatorOverrideController> animForVariation;  // slots "Hand", "Kick", "Fall"
    std::vector<AnimationClip> leftHand;
    std::vector<AnimationClip> rightHand;
    std::vector<AnimationClip> leftLeg;
    std::vector<AnimationClip> rightLeg;
    std::vector<AnimationClip> fall;
    float xPos = 0;         // written by the centre zones
    int moveDirection = 0;  // written and read by the zones
    Ref<Joystick> joystick;
    float timerDuration = 0;  // seconds of game time standing still deep across
    bool canHoldMe = false;   // the idle pursuit has fired
    Ref<TeamBRaiderController> raiderController;

    void onBegin() override;
    void onEnabled() override;
    void onUpdate() override;

    void Catched() override;
    void RaidComplete() override;
    void ResetPlayer();
    void CalculateClosePlayers();
    void StartDefend();
    void Hand();
    void Leg();
    void Fall();
    void SuperRaid() {}

private:
    void raidBegan() override;
    void touchedDefender(GameObject& defender) override;
    void raiderOut(bool held = false);
    GameObject* GetClosestEnemy(const std::vector<Ref<GameObject>>& enemies) const;
    void putInSlot(const char* slot, const std::vector<AnimationClip>& clips, const char* listName);
};

}  // namespace kr
