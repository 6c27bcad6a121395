/*
 * Fills the roster's entries from the profiles of the team picked at that moment.
 */
#include "setup/AllPlayerDatabase.h"
#include "setup/SelectTeam.h"

#include "platform/scene/Require.h"
#include "setup/PlayerProfile.h"

namespace kr {

void AllPlayerDatabase::onEnabled() {
    const auto team = static_cast<std::size_t>(teamA->finalTeamIndex);
    const std::vector<Profiles>& picked = playerProfiles.at(team).profiles;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Each entry needs a profile at its position: at() throws if the team has fewer.
        const Profiles& player = picked.at(i);
        Image& entry = *players[i];
        entry.setSprite(player.playerProfiles);
        requireComponent<PlayerProfile>(entry.gameObject()).smallProfile =
            player.playerProfileSmall;
    }
}

}  // namespace kr
