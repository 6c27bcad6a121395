/*
 * Mirrors outs on the models beside the court: slots go through outs_, and those it returns are
 * shown or hidden according to myType.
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

void OutPlayers::OutSidePlayer(int index) {
    PutOut(OutSlots::anyone(index));
}

void OutPlayers::PutOut(std::span<const int> slots) {
    for (int slot : outs_.take(slots))
        players.at(static_cast<std::size_t>(slot))->setActive(myType == 0);
    totalOutPlayers += static_cast<int>(slots.size());
}

void OutPlayers::BringBack(std::span<const int> slots) {
    for (int slot : outs_.bringBack(slots)) {
        // The opposite of PutOut: with myType 0 the model is hidden again, otherwise it is shown.
        players.at(static_cast<std::size_t>(slot))->setActive(myType != 0);
        --totalOutPlayers;
    }
}

}  // namespace kr
