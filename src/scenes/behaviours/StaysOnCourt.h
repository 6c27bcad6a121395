#pragma once

#include "platform/scene/Behaviour.h"

namespace kr {

// A player the player walks keeps inside the court's lines: the sides and
// the ends stop him as a wall would. He never strays under a control
// standing beside the court.
class StaysOnCourt : public Behaviour {
public:
    using Behaviour::Behaviour;

    float halfWidth = 5;      // metres either side of the court's middle, world x
    float halfLength = 6.5f;  // metres either side of the centre line, world z

    void onLateUpdate() override;
};

}  // namespace kr
