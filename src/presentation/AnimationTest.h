#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// A development rig: F, I and B send a figure "Front", "Idle" and "Back"
// inside a 2 x 2 m square, walking and turning while in those states.
class AnimationTest : public Behaviour {
public:
    using Behaviour::Behaviour;

    float speed = 0;          // metres per second along the figure's forward axis
    float rotationSpeed = 0;  // degrees per second about its up axis
    Vector3 clampedPosition;  // where the last frame kept it
    Ref<GameObject> cube;     // not used

    void onUpdate() override;
};

}  // namespace kr
