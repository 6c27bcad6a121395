#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class GamePlayPlayerDataBase;

class GetPlayerPrefData;

// Dresses extra models of team B in its shirt before the first frame.
class OppositeTeam : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GetPlayerPrefData> finalPlayerData;
    std::vector<Ref<GameObject>> players;
    std::string jersey;
    Ref<GamePlayPlayerDataBase> allPlayerDatabase;

    void onBegin() override;
};

}  // namespace kr
