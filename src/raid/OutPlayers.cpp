/*
 * Dresses its renderers in the squad's shirt at begin and switches models in slot order as outs
 * arrive.
 */
#include "raid/OutPlayers.h"
#include "raid/GamePlayPlayerDataBase.h"

#include "raid/Dressing.h"

namespace kr {

void OutPlayers::onBegin() {
    teamValue = squadOf(team, *playerData).teamValue;
    const std::string& jersey = allPlayerDatabase->team(teamValue).jersey;
    for (const Ref<SkinnedMeshRenderer>& renderer : skinnedMeshRenderer) dress(*renderer, jersey);
}

// `index` is a count: with a total of 1, a call with 2 switches slots 1 and 2 and leaves the total
// at 3.
void OutPlayers::OutSidePlayer(int index) {
    for (int slot = totalOutPlayers; slot < totalOutPlayers + index; ++slot)
        players.at(static_cast<std::size_t>(slot))->setActive(myType == 0);
    totalOutPlayers += index;
}

}  // namespace kr
