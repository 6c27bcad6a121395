/*
 * Writes and reads back the squads and pairings held in the settings store. Squad slots and picked
 * teams are stored one higher than their index, so that 0 can mean nothing kept, while the pairing
 * last handed over is stored as plain indices. Readers check what they find against the current
 * team count or roster size and give an empty result when it doesn't fit.
 */
#include "setup/KeptSetUp.h"

#include <algorithm>

#include "content/RuleNumbers.h"
#include "content/SettingsKeys.h"
#include "platform/store/SettingsStore.h"

namespace kr::kept {

std::string lastSquadKey(int team, int slot) {
    return kLastSquadKey + std::to_string(team) + "Slot" + std::to_string(slot);
}

namespace {

std::optional<Pairing> validPairing(Pairing p, int teams) {
    const auto valid = [teams](int t) { return t >= 0 && t < teams; };
    if (!valid(p.teamA) || !valid(p.teamB) || p.teamA == p.teamB) return std::nullopt;
    return p;
}

}  // namespace

void keepSquad(SettingsStore& store, int team, std::span<const int> players) {
    // Every slot is written, so a shorter squad also clears what a longer one left: players {4, 0}
    // store 5, 1 and then five zeros.
    for (std::size_t slot = 0; slot < rules::kSquad; ++slot)
        store.setInt(lastSquadKey(team, static_cast<int>(slot)),
                     slot < players.size() ? players[slot] + 1 : 0);
}

std::optional<Squad> keptSquad(const SettingsStore& store, int team, int rosterSize) {
    const std::vector<int> players = keptPlayers(store, team, rosterSize);
    if (players.size() != rules::kSquad) return std::nullopt;
    Squad squad{};
    std::copy(players.begin(), players.end(), squad.begin());
    return squad;
}

std::vector<int> keptPlayers(const SettingsStore& store, int team, int rosterSize) {
    std::vector<int> players;
    for (int slot = 0; slot < rules::kSquad; ++slot) {
        const int index = store.getInt(lastSquadKey(team, slot)) - 1;
        if (index == -1) break;
        if (index < 0 || index >= rosterSize) return {};
        // One bad or repeated entry drops the whole list, not just that slot.
        if (std::find(players.begin(), players.end(), index) != players.end()) return {};
        players.push_back(index);
    }
    return players;
}

std::optional<Pairing> lastPairing(const SettingsStore& store, int teams) {
    return validPairing({store.getInt(kTeamAKey), store.getInt(kTeamBKey)}, teams);
}

void keepPicked(SettingsStore& store, Pairing picked) {
    store.setInt(kPickedTeamAKey, picked.teamA + 1);
    store.setInt(kPickedTeamBKey, picked.teamB + 1);
}

std::optional<Pairing> pickedPairing(const SettingsStore& store, int teams) {
    // A stored 0 becomes -1 here, which fails the range check and leads to the last pairing.
    const Pairing picked{store.getInt(kPickedTeamAKey) - 1, store.getInt(kPickedTeamBKey) - 1};
    if (const auto p = validPairing(picked, teams)) return p;
    return lastPairing(store, teams);
}

int nextOpponent(int teamA, int teamB, int teams) {
    // With 8 teams, teamB 7 and teamA 0, the step wraps to 0, meets teamA and moves on to 1. The
    // team count must be above zero.
    int next = (teamB + 1) % teams;
    if (next == teamA) next = (next + 1) % teams;
    return next;
}

}  // namespace kr::kept
