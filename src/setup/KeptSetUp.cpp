#include "setup/KeptSetUp.h"

#include <algorithm>

#include "content/RuleNumbers.h"
#include "platform/store/SettingsStore.h"

namespace kr::kept {

std::string lastSquadKey(int team, int slot) {
    return kLastSquadKey + std::to_string(team) + "Slot" + std::to_string(slot);
}

void keepSquad(SettingsStore& store, int team, const Squad& squad) {
    for (int slot = 0; slot < rules::kSquad; ++slot)
        store.setInt(lastSquadKey(team, slot), squad[static_cast<std::size_t>(slot)] + 1);
}

std::optional<Squad> keptSquad(const SettingsStore& store, int team, int rosterSize) {
    Squad squad{};
    for (int slot = 0; slot < rules::kSquad; ++slot) {
        const int index = store.getInt(lastSquadKey(team, slot)) - 1;
        if (index < 0 || index >= rosterSize) return std::nullopt;
        squad[static_cast<std::size_t>(slot)] = index;
    }
    Squad sorted = squad;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return std::nullopt;
    return squad;
}

std::optional<Pairing> lastPairing(const SettingsStore& store, int teams) {
    const Pairing p{store.getInt(kTeamAKey), store.getInt(kTeamBKey)};
    const auto valid = [teams](int t) { return t >= 0 && t < teams; };
    if (!valid(p.teamA) || !valid(p.teamB) || p.teamA == p.teamB) return std::nullopt;
    return p;
}

int nextOpponent(int teamA, int teamB, int teams) {
    int next = (teamB + 1) % teams;
    if (next == teamA) next = (next + 1) % teams;
    return next;
}

}  // namespace kr::kept
