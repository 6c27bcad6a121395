#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "raid/TeamSide.h"

namespace kr {

class GamePlayPlayerDataBase;

class GetPlayerPrefData;

// Dresses a set of raid-selection models in their team's shirt.
class PlayersTexture : public Behaviour {
public:
    using Behaviour::Behaviour;
    using Team = TeamSide;

    Team team = Team::TeamA;
    std::vector<Ref<GameObject>> players;
    Ref<GamePlayPlayerDataBase> allPlayerDatabase;
    Ref<GetPlayerPrefData> finalPlayerData;
    int teamValue = 0;

    void onBegin() override;
};

}  // namespace kr
