/*
 * Keeps one team's court slots in step: a slot number indexes players and playerIndex alike.
 * onBegin gives each slot its squad index and shirt; after that PutOut and BringBack pass slots
 * through outs_, and only the slots it returns are switched off or on.
 */
#include "raid/GamePlayPlayers.h"
#include "content/RuleNumbers.h"
#include "raid/GamePlayPlayerDataBase.h"

#include <algorithm>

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
    for (std::size_t i = 0; i < rules::kSquad; ++i) {
        // at throws if players has fewer than kSquad entries.
        Identy& identy = requireComponent<Identy>(*players.at(i));
        identy.index = playerIndex[i];
        dress(requireComponent<SkinnedMeshRenderer>(*identy.cloth), jersey);
    }
}

// Clears the flags touchedSlots reads, so the touched slots must be collected before this runs.
void GamePlayPlayers::ResetPlayers() {
    for (std::size_t i = 0; i < rules::kSquad; ++i)
        requireComponent<Identy>(*players.at(i)).isTouched = false;
}

void GamePlayPlayers::OutPlayer(int index) {
    PutOut(OutSlots::anyone(index));
}

void GamePlayPlayers::PutOut(std::span<const int> slots) {
    for (int slot : outs_.take(slots)) players.at(static_cast<std::size_t>(slot))->setActive(false);
    // Grows by the slots asked for, not by those take returns.
    outPlayerCount += static_cast<int>(slots.size());
}

void GamePlayPlayers::BringBack(std::span<const int> slots) {
    for (int slot : outs_.bringBack(slots)) {
        players.at(static_cast<std::size_t>(slot))->setActive(true);
        --outPlayerCount;
        // Raised last, so a listener finds the player active and the count already lowered.
        broughtBack.raise(slot);
    }
}

std::vector<int> GamePlayPlayers::touchedSlots() const {
    std::vector<int> slots;
    for (std::size_t i = 0; i < players.size(); ++i)
        if (requireComponent<Identy>(*players[i]).isTouched) slots.push_back(static_cast<int>(i));
    return slots;
}

int GamePlayPlayers::slotOfPlayer(const GameObject& player) const {
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i].get() == &player) return static_cast<int>(i);
    return -1;
}

int GamePlayPlayers::slotOf(int squadIndex) const {
    const auto* at = std::find(playerIndex.begin(), playerIndex.end(), squadIndex);
    // The position is the slot: with playerIndex starting 4, 9, 2, squad player 9 gives 1.
    return at == playerIndex.end() ? -1 : static_cast<int>(at - playerIndex.begin());
}

}  // namespace kr
