#pragma once

#include <span>
#include <vector>

#include "match/OutSlots.h"
#include "platform/core/Ref.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Behaviour.h"
#include "raid/TeamSide.h"

namespace kr {

class GamePlayPlayerDataBase;

class GetPlayerPrefData;

// Models beside the court that follow the outs: a bench where the players
// who go out appear (myType 0), or a standing line-up they leave.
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

    // Moves `index` slots on: the first slots still in.
    void OutSidePlayer(int index);
    // Moves these slots on (see OutSlots for one already out).
    void PutOut(std::span<const int> slots);
    // Moves these slots back as they were before they went out.
    void BringBack(std::span<const int> slots);

private:
    OutSlots outs_;
};

}  // namespace kr
