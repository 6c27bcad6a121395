#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Joystick;

// Arrow keys or WASD hold the stick on the same object the way a thumb
// would, for playing on a desktop keyboard.
class KeyboardStick : public Behaviour {
public:
    using Behaviour::Behaviour;

    void onCreated() override;
    void onUpdate() override;
    void onDisabled() override;

private:
    Ref<Joystick> stick_;
    bool holding_ = false;
};

}  // namespace kr
