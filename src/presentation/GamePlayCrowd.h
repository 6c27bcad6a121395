#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// The crowd seen during play: each cheer picks a new random three quarters
// of it, so the stands never move as one block.
class GamePlayCrowd : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> crowdMembers;

    // Each member with an animator cheers on a draw of 0..74 out of 0..99;
    // members without one draw nothing.
    void Celebration();
};

}  // namespace kr
