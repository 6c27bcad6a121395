#pragma once

#include <array>
#include <optional>
#include <string>

#include "content/RuleNumbers.h"
#include "content/SettingsKeys.h"

namespace kr {

class SettingsStore;

// What the menu keeps of the matches played, in the settings store: the
// squad the player last played with each team, and whether the next match
// is to start at the toss. The pairing last played is the hand-over's own
// "TeamA" and "TeamB".
namespace kept {

using Squad = std::array<int, rules::kSquad>;  // roster indices, slot by slot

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
