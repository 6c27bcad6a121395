#pragma once

#include "defence/StateMachine.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "raid/Defender.h"

namespace kr {

class Animator;

// A computer defender in the player's raid: a five-state machine switched by
// the court's zones and by the raider, run after every frame's updates, and
// the defender's own decision to hold a raider that comes very close.
class TeamBNCPController : public Behaviour, public Defender {
public:
    explicit TeamBNCPController(GameObject& owner);

    StateMachine stateMachine;
    float minZPosition = 0;  // metres, world z: the forward walk stops below it
    float maxZPosition = 0;  // metres, world z: the backward walk stops above it
    bool canWalkFront = false;
    bool canWalkBack = false;
    bool canStartMoving = false;
    bool isHolding = false;
    Ref<GameObject> target;  // the player's raider
    float distance = 0;      // metres to target, world; refreshed every frame
    Vector3 startPosition;   // world, taken before the first frame
    Quaternion startRotation;
    float timerDuration = 3;  // seconds
    Ref<Animator> animator;
    bool isHoldFromside = false;
    bool canHold = false;  // the hold latch of the own decision and HoldForRun

    void onEnabled() override { Idle(); }
    void onBegin() override;
    void onUpdate() override;
    void onLateUpdate() override { stateMachine.ExecuteStateUdate(); }
    void onDisabled() override { ResetAfterHold(); }

    void Front();
    void Back();
    void Idle();
    void Hold() override;
    void Run() override;
    void HoldForRun();
    void SetForHold();
    void HoldCallFromSidePlayer();
    void HoldSeccess();
    void ResetAfterHold();
};

}  // namespace kr
