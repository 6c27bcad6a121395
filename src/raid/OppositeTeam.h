#pragma once

#include <string>
#include <vector>

#include "match/GetPlayerPrefData.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "raid/GamePlayPlayerDataBase.h"

namespace kr {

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
