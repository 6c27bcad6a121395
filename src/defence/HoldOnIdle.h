#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Joystick;

// An idle zone: a raider who stands in it with the joystick at rest for
// more than two seconds has one defender turn to it and run at it; no
// second one until something leaves the zone.
class HoldOnIdle : public Behaviour {
public:
    using Behaviour::Behaviour;

    float timerDuration = 0;  // seconds the raider has stood still in the zone
    bool canHoldMe = false;   // a defender was sent
    Ref<GameObject> closestPlayer;
    Ref<Joystick> joystick;
    std::vector<Ref<GameObject>> players;

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    GameObject* GetClosestEnemy(const std::vector<Ref<GameObject>>& enemies) const;
};

}  // namespace kr
