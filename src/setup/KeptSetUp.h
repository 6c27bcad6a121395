#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/RuleNumbers.h"
#include "content/SettingsKeys.h"

namespace kr {

class SettingsStore;

// What the menu keeps in the settings store, as the player changes it: the
// pairing on the pickers, the squad he last put together with each team
// (whole or not), and whether the next match is to start at the toss. A
// phone may end the page while it is out of sight; the player comes back
// to the set-up he left. The pairing last played is the hand-over's own
// "TeamA" and "TeamB".
namespace kept {

using Squad = std::array<int, rules::kSquad>;  // roster indices, slot by slot

std::string lastSquadKey(int team, int slot);
// The players in the squad's first slots, in slot order; the others empty.
void keepSquad(SettingsStore& store, int team, std::span<const int> players);
// The squad kept for `team`, when there is a whole one: seven different
// players of its roster of `rosterSize`.
std::optional<Squad> keptSquad(const SettingsStore& store, int team, int rosterSize);
// The players kept for `team` slot by slot up to the first empty one, all
// different and of its roster of `rosterSize`; none when any is not.
std::vector<int> keptPlayers(const SettingsStore& store, int team, int rosterSize);

// The pairing last handed over, when it is one: two different teams of
// the `teams` there are.
struct Pairing {
    int teamA = 0;
    int teamB = 0;
};
std::optional<Pairing> lastPairing(const SettingsStore& store, int teams);
void keepPicked(SettingsStore& store, Pairing picked);
// The pairing the pickers were left on, else the one last handed over.
std::optional<Pairing> pickedPairing(const SettingsStore& store, int teams);
// The team after `teamB` in the list, passing over `teamA`, round again
// after the last.
int nextOpponent(int teamA, int teamB, int teams);

}  // namespace kept
}  // namespace kr
