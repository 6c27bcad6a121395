#pragma once

#include <span>
#include <vector>

#include "platform/core/Ref.h"

namespace kr {

class GamePlayPlayers;
class OutPlayers;
class PlayerInScore;
class RaidSelection;

// One team's sets of its seven players, each keeping who is out: its
// line-up, its players on court, its bench, its standing line (team B's
// alone has one) and its tally.
struct TeamSets {
    Ref<RaidSelection> lineUp;
    Ref<GamePlayPlayers> court;
    Ref<OutPlayers> bench;
    Ref<OutPlayers> standing;  // empty: the team has none
    Ref<PlayerInScore> tally;
};

// Whether the players put out take their seats beside the court at once,
// or later, when the next turn shows the court again (seat).
enum class Seats { Now, Later };

// Puts these slots' players out of every set of the team; returns the
// slots the tally took (see OutSlots for one already out).
std::vector<int> putOut(const TeamSets& team, std::span<const int> slots, Seats seats = Seats::Now);
// Seats players put out with Seats::Later: the bench and the standing line
// (none brought back meanwhile).
void seat(const TeamSets& team, std::span<const int> slots);
// Brings back the team's first `n` players out, the first out first, on
// every set: off the bench, into the line-up and on court again. Returns the
// slots brought back.
std::vector<int> bringBack(const TeamSets& team, int n);

}  // namespace kr
