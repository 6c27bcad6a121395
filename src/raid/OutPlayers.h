#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Behaviour.h"
#include "raid/TeamSide.h"

namespace kr {

class GamePlayPlayerDataBase;

class GetPlayerPrefData;

// Models beside the court that follow the outs: a bench whose models appear
// as players go out (myType 0), or a standing line-up whose models leave.
class OutPlayers : public Behaviour {
public:
    using Behaviour::Behaviour;
    using Team = TeamSide;

    Team team = Team::TeamA;
    Ref<GetPlayerPrefData> playerData;
    Ref<GamePlayPlayerDataBase> allPlayerDatabase;
    int teamValue = 0;
    int totalOutPlayers = 0;
    std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderer;
    std::vector<Ref<GameObject>> players;
    int myType = 0;

    void onBegin() override;

    void OutSidePlayer(int index);
};

}  // namespace kr
