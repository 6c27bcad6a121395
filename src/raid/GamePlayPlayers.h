#pragma once

#include <array>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "raid/TeamSide.h"

namespace kr {

class GamePlayPlayerDataBase;

class GetPlayerPrefData;

// One team's seven players on court: dressed and numbered before the first
// frame; players leave the court in slot order as they go out.
class GamePlayPlayers : public Behaviour {
public:
    using Behaviour::Behaviour;
    using Team = TeamSide;

    Team team = Team::TeamA;
    std::vector<Ref<GameObject>> players;
    Ref<GetPlayerPrefData> playerData;
    Ref<GamePlayPlayerDataBase> allPlayerDatabase;
    std::array<int, 7> playerIndex{};
    int teamValue = 0;
    int outPlayerCount = 0;

    void onBegin() override;

    void ResetPlayers();
    void OutPlayer(int index);
};

}  // namespace kr
