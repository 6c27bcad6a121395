#include "raid/TeamSets.h"

#include "match/PlayerInScore.h"
#include "raid/GamePlayPlayers.h"
#include "raid/OutPlayers.h"
#include "raid/RaidSelection.h"

namespace kr {

std::vector<int> putOut(const TeamSets& team, std::span<const int> slots, Seats seats) {
    team.lineUp->PutOut(slots);
    team.court->PutOut(slots);
    if (seats == Seats::Now) seat(team, slots);
    return team.tally->PutOut(slots);
}

void seat(const TeamSets& team, std::span<const int> slots) {
    team.bench->PutOut(slots);
    if (team.standing) team.standing->PutOut(slots);
}

}  // namespace kr
