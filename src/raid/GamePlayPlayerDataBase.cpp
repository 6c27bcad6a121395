/*
 * Finds a team's entry by its position in the list; teamIndex is not consulted.
 */
#include "raid/GamePlayPlayerDataBase.h"

#include "platform/core/EngineError.h"

namespace kr {

const GamePlayPlayerDataBase::PlayerProfiles& GamePlayPlayerDataBase::team(int teamValue) const {
    // With 4 entries, 0 to 3 pass, while -1 and 4 throw.
    if (teamValue < 0 || static_cast<std::size_t>(teamValue) >= playerProfiles.size())
        throw EngineError("no player profiles for team " + std::to_string(teamValue));
    return playerProfiles[static_cast<std::size_t>(teamValue)];
}

}  // namespace kr
