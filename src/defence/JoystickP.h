#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Animator;
class Joystick;

// The defence joystick: walks a list of the player's defenders together
// while the thumb is dragged, and stands them facing ahead on release.
class JoystickP : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<Animator>> animators;

    // Listens to the joystick on the same object.
    void onCreated() override;

    void SelectDefendPlayers(const std::vector<Ref<Animator>>& fromAnims,
                             std::vector<Ref<Animator>>& toAnims);

    void OnDrag();
    void OnRelease();

private:
    Ref<Joystick> joystick_;
};

}  // namespace kr
