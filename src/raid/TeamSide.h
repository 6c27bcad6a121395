#pragma once

#include <array>

#include "content/RuleNumbers.h"
#include "match/GetPlayerPrefData.h"
#include "match/Side.h"

namespace kr {

// The tag each team's figures carry: its players in every set, its raider.
inline constexpr const char* kTeamATag = "Player";
inline constexpr const char* kTeamBTag = "Enemy";
constexpr const char* teamTag(TeamSide side) {
    return side == TeamSide::TeamA ? kTeamATag : kTeamBTag;
}

struct TeamSquad {
    int teamValue = 0;
    std::array<int, rules::kSquad> playerIndex{};
};

// The team value and squad indices of a side, from the stored set-up.
inline TeamSquad squadOf(TeamSide side, const GetPlayerPrefData& prefs) {
    if (side == TeamSide::TeamA) return {prefs.teamAValue, prefs.FinalPlayerIndex};
    return {prefs.teamBValue, prefs.computerPlayerIndex};
}

}  // namespace kr
