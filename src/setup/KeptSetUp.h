#pragma once

#include "content/RuleNumbers.h"

#include <array>
#include <optional>
#include <string>

namespace kr {

class SettingsStore;

// What the menu keeps of the matches played, in the settings store: the
// squad the player last played with each team, and whether the next match
// is to start at the toss. The pairing last played is the hand-over's own
// "TeamA" and "TeamB".
namespace kept {

using Squad = std::array<int, rules::kSquad>;  // roster indices, slot by slot

// 1 while the menu is to open on the toss of the next match: the player's
// team and squad again, against the next team.
inline constexpr const char* kNextMatchKey = "NextMatch";
// The squad last played with team t: "LastSquad<t>Slot<s>" holds slot s's
// roster index plus one (0, or no key: none kept).
inline constexpr const char* kLastSquadKey = "LastSquad";

std::string lastSquadKey(int team, int slot);
void keepSquad(SettingsStore& store, int team, const Squad& squad);
// The squad kept for `team`, when there is a whole one: seven different
// players of its roster of `rosterSize`.
std::optional<Squad> keptSquad(const SettingsStore& store, int team, int rosterSize);

// The pairing last handed over, when it is one: two different teams of
// the `teams` there are.
struct Pairing {
    int teamA = 0;
    int teamB = 0;
};
std::optional<Pairing> lastPairing(const SettingsStore& store, int teams);
// The team after `teamB` in the list, passing over `teamA`, round again
// after the last.
int nextOpponent(int teamA, int teamB, int teams);

}  // namespace kept
}  // namespace kr
