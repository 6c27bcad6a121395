#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// On a selection screen: each model whose player is out leaves the line
// for his own seat in his team's sitting block, the seat his bench model
// takes while the screen is away.
class SittingBlock : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> models;  // the screen's line-up, slot order
    std::vector<Vector3> seats;           // world positions, slot order
    float facing = 0;                     // degrees about y of a seated player
    float seatedScale = 1;                // seated players sit a little lower

    void onEnabled() override { seatTheOut(); }
    void onUpdate() override { seatTheOut(); }

private:
    void seatTheOut();
};

}  // namespace kr
