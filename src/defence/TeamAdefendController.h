#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Animator;
class Joystick;

// Holds a whole group of the player's defenders by triggers alone: one at
// random at once, the others one after another.
class TeamAdefendController : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Joystick> joystick;
    std::vector<Ref<Animator>> leftAnims;
    std::vector<Ref<Animator>> rightAnims;
    std::vector<Ref<Animator>> centerAnims;
    std::vector<Ref<Animator>> selectedAnims;
    int temp = 0;

    void SelectDefendPlayers(const std::vector<Ref<Animator>>& fromAnims,
                             std::vector<Ref<Animator>>& toAnims);
    void AnimTrigger(const std::vector<Ref<Animator>>& anims, const std::string& trigger);
    void Hold();
    void LeftDefend() {}
    void RighttDefend() {}
    void CenterDefend() {}

private:
    Routine OthersHold();
};

}  // namespace kr
