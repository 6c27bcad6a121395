/*
 * Keeps a team's sets in step, so that a player out or back is so on each of them. The tally has
 * the last word: its answer is what putOut and bringBack return.
 */
#include "raid/TeamSets.h"

#include "match/PlayerInScore.h"
#include "raid/GamePlayPlayers.h"
#include "raid/OutPlayers.h"
#include "raid/RaidSelection.h"

namespace kr {

namespace {
void seatNow(const TeamSets& team, std::span<const int> slots) {
    team.bench->PutOut(slots);
    if (team.standing) team.standing->PutOut(slots);
}
}  // namespace

std::vector<int> putOut(const TeamSets& team, std::span<const int> slots, Seats seats) {
    team.lineUp->PutOut(slots);
    team.court->PutOut(slots);
    if (seats == Seats::Now) seatNow(team, slots);
    return team.tally->PutOut(slots);
}

void seat(const TeamSets& team, std::span<const int> slots) {
    std::vector<int> still;
    // Drops whoever has come back since: from 2, -1, 5 with slot 2 no longer out, -1 and 5 remain.
    for (int slot : slots)
        if (slot < 0 || team.tally->isOut(slot)) still.push_back(slot);
    seatNow(team, still);
}

std::vector<int> bringBack(const TeamSets& team, int n) {
    // Read before the tally changes, so each set gets the same slots.
    const std::vector<int> slots = team.tally->firstOut(n);
    team.lineUp->BringBack(slots);
    team.court->BringBack(slots);
    team.bench->BringBack(slots);
    if (team.standing) team.standing->BringBack(slots);
    return team.tally->BringBack(slots);
}

}  // namespace kr
