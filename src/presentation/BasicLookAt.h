#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Keeps its object's forward axis on the target, upright, every frame.
class BasicLookAt : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> target;  // faced through its transform's world position

    void onUpdate() override;
};

}  // namespace kr
