#pragma once

#include "platform/scene/Behaviour.h"

namespace kr {

// A figure moved by its animations keeps no momentum of its own: bumps from
// other bodies must not set it drifting, so its body's velocity is dropped
// every frame.
class RootMotionBody : public Behaviour {
public:
    using Behaviour::Behaviour;
    void onLateUpdate() override;
};

}  // namespace kr
