#pragma once

#include "content/CourtGeometry.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// A player the player walks keeps inside the court's lines: the sides and
// the ends stop him as a wall would. He never strays under a control
// standing beside the court.
class StaysOnCourt : public Behaviour {
public:
    using Behaviour::Behaviour;

    float halfWidth = court::kHalfWidth;    // metres either side of the court's middle, world x
    float halfLength = court::kHalfLength;  // metres either side of the centre line, world z

    void onLateUpdate() override;
};

}  // namespace kr
