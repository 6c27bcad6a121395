#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class WorldText;

// Each time a raider comes on, its shirt shows the number of the player
// picked for the raid.
class RaiderShirt : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<WorldText> number;
    std::function<int()> shirtNumber;  // of the player picked for this raid

    void onEnabled() override;
};

}  // namespace kr
