#pragma once

#include "platform/core/Hook.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Raises its hook when the player taps its object (which needs tap bounds).
class Tap : public Behaviour {
public:
    using Behaviour::Behaviour;

    Hook<> onTap;

    void onTapped() override { onTap.raise(); }
};

}  // namespace kr
