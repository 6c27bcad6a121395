#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// A development marker listing the players of three lines; nothing reads it.
class PlayerInfo : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<Ref<GameObject>> rightPlayers;
    std::vector<Ref<GameObject>> centerPlayers;
    std::vector<Ref<GameObject>> leftPlayers;
};

}  // namespace kr
