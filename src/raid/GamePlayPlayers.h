#pragma once

#include <array>
#include <span>
#include <vector>

#include "content/RuleNumbers.h"
#include "match/OutSlots.h"
#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "raid/TeamSide.h"

namespace kr {

class GamePlayPlayerDataBase;

class GetPlayerPrefData;

// One team's seven players on court: dressed and numbered before the first
// frame; the players who go out leave the court.
class GamePlayPlayers : public Behaviour {
public:
    using Behaviour::Behaviour;
    using Team = TeamSide;

    Team team = Team::TeamA;
    std::vector<Ref<GameObject>> players;
    Ref<GetPlayerPrefData> playerData;
    Ref<GamePlayPlayerDataBase> allPlayerDatabase;
    std::array<int, rules::kSquad> playerIndex{};
    int teamValue = 0;
    int outPlayerCount = 0;

    void onBegin() override;

    void ResetPlayers();
    // Takes `index` players off: the first slots still on court.
    void OutPlayer(int index);
    // Takes these slots' players off (see OutSlots for one already off).
    void PutOut(std::span<const int> slots);
    // Puts these slots' players back on court (those of them who are off),
    // telling `broughtBack` each slot as he comes.
    void BringBack(std::span<const int> slots);
    Hook<int> broughtBack;

    // The slots of the players the raider has touched in this raid, in slot order.
    std::vector<int> touchedSlots() const;
    // The slot of the squad player `squadIndex`; -1 when he is not in the squad.
    int slotOf(int squadIndex) const;
    // The slot of this player on court; -1 when he is not one of the seven.
    int slotOfPlayer(const GameObject& player) const;

private:
    OutSlots outs_;
};

}  // namespace kr
