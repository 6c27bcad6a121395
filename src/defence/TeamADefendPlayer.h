#pragma once

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "raid/Defender.h"

namespace kr {

// One of the player's defenders in the computer's raid: its marker shows
// while the raider is within reach (or has touched it); a tap on a marked
// defender sends it running, and within `holdFrom` of the raider it holds.
// A hold that misses runs on for another, or with `chaseAfterMiss` off
// leaves him where he fell short until the next tap.
class TeamADefendPlayer : public Behaviour, public Defender {
public:
    explicit TeamADefendPlayer(GameObject& owner);

    Vector3 startPosition;
    Quaternion startRotation;
    float distance = 0;
    Ref<GameObject> target;
    int temp = 0;
    bool canCatch = false;
    bool isHoldPressed = false;
    Ref<GameObject> tetra;
    float holdDistance = 2.0f;  // metres
    float holdFrom = 1.0f;      // metres to the raider for the hold to start
    bool chaseAfterMiss = true;
    Color tetraStartColor;
    bool GotTouched = false;

    void onBegin() override;
    void onUpdate() override;
    void onDisabled() override { ResetAfterHold(); }
    void onTapped() override;

    void Touched() override;
    void CheckHoldSuccess();
    void HoldSeccess();
    void ResetAfterHold();
    void SetForHold() {}
};

}  // namespace kr
