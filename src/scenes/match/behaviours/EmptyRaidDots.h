#pragma once

#include <functional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Image;

// Beside one team's board: a dot for each of its empty raids in a row, lit
// as they come, so a player sees the do-or-die raid coming (with every dot
// lit the next raid must score).
class EmptyRaidDots : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::function<int()> emptyRaids;  // the team's empty raids in a row
    std::vector<Ref<Image>> dots;     // one for each before the do-or-die raid
    Color lit{1, 0.65f, 0.1f, 1};
    Color unlit{1, 1, 1, 0.18f};

    void onLateUpdate() override;
};

}  // namespace kr
