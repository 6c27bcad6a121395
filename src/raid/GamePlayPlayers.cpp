/*
 * Numbers and dresses seven court players from the team's squad, clears their touch marks on
 * request and deactivates them as outs come in. outPlayerCount is the next slot to leave, so the
 * order of `players` decides who goes first.
 */
#include "raid/GamePlayPlayers.h"
#include "raid/GamePlayPlayerDataBase.h"

#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Require.h"
#include "raid/Dressing.h"
#include "raid/Identy.h"

namespace kr {

void GamePlayPlayers::onBegin() {
    const TeamSquad squad = squadOf(team, *playerData);
    teamValue = squad.teamValue;
    playerIndex = squad.playerIndex;
    const std::string& jersey = allPlayerDatabase->team(teamValue).jersey;
    for (std::size_t i = 0; i < 7; ++i) {
        Identy& identy = requireComponent<Identy>(*players.at(i));
        identy.index = playerIndex[i];
        dress(requireComponent<SkinnedMeshRenderer>(*identy.cloth), jersey);
    }
}

void GamePlayPlayers::ResetPlayers() {
    for (std::size_t i = 0; i < 7; ++i) requireComponent<Identy>(*players.at(i)).isTouched = false;
}

// `index` is how many leave, not a slot: with 2 already out, a call with 2 hides slots 2 and 3 and
// makes the count 4.
void GamePlayPlayers::OutPlayer(int index) {
    for (int slot = outPlayerCount; slot < outPlayerCount + index; ++slot)
        players.at(static_cast<std::size_t>(slot))->setActive(false);
    outPlayerCount += index;
}

}  // namespace kr
