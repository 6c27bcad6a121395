#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Animator;
class Joystick;

// The raid joystick: drives the raider's walk floats while the thumb is
// dragged and stands it on release; on a keyboard, H, L and F fire the hand,
// leg and fall moves directly. Does nothing while `animator` is empty.
class RaiderJoystick : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Animator> animator;  // the raider's

    // Listens to the joystick on the same object.
    void onCreated() override;
    void onUpdate() override;

    void OnDrag();
    void OnRelease();

private:
    Ref<Joystick> joystick_;
};

}  // namespace kr
