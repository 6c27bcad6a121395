#pragma once

#include "platform/core/Hook.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Turns the moments of the stadium tour's animation into hooks.
class StadiumTourController : public Behaviour {
public:
    explicit StadiumTourController(GameObject& owner);

    Hook<> onStart;
    Hook<> playerSwitch;
    Hook<> onEnd;

    void OnStart() { onStart.raise(); }
    void PlayerSwitch() { playerSwitch.raise(); }
    void OnEnd() { onEnd.raise(); }
};

}  // namespace kr
