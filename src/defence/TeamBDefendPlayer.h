#pragma once

#include <string>

#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Animator;

// A computer defender's single hold: within 1.0 of the raider it starts
// its hold once; when the hold animation reports it, the hold lands with a
// chance of 16 in 25. A body tagged "Limit" stops it.
class TeamBDefendPlayer : public Behaviour {
public:
    explicit TeamBDefendPlayer(GameObject& owner);

    Ref<Animator> anim;      // its own, taken before the first frame
    Ref<GameObject> target;  // the player's raider
    float distance = 0;      // metres to target, world; refreshed every frame
    bool canStop = false;
    bool isHoldSuccess = false;  // the hold latch: never cleared
    Quaternion startRotation;
    Vector3 startPosition;
    int temp = 0;  // the last success draw

    void onBegin() override;
    void onUpdate() override;
    void onContactBegin(const Contact& contact) override;
    void onDisabled() override { ResetPosition(); }

    void CallAnimation(const std::string& trigger);
    void SetForHold();
    void ResetAfterHold();
    void HoldSeccess();
    void ResetPosition();

private:
    Routine ResetAfterHoldD();
};

}  // namespace kr
