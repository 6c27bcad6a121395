#pragma once

#include "platform/core/Hook.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Turns a moment of an animation into a hook, and removes objects on cue.
class PlayerSwitch : public Behaviour {
public:
    explicit PlayerSwitch(GameObject& owner);

    Hook<> playerSwitch;

    void Switch() { playerSwitch.raise(); }
    // `temp` goes at the end of this frame.
    void DestroyObject(GameObject& temp);
};

}  // namespace kr
