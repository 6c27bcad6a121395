#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/ui/Sprite.h"

namespace kr {

// Every team's shirt and player pictures, looked up by team value and then
// by squad index.
class GamePlayPlayerDataBase : public Behaviour {
public:
    using Behaviour::Behaviour;

    struct Profiles {
        Sprite playerProfiles;      // the large profile picture
        Sprite playerProfileSmall;  // the small picture
    };
    struct PlayerProfiles {
        int teamIndex = 0;
        std::string jersey;  // texture name of the team's shirt
        std::vector<Profiles> profiles;
    };

    std::vector<PlayerProfiles> playerProfiles;

    // The entry of a team value; an engine error when there is none.
    const PlayerProfiles& team(int teamValue) const;
};

}  // namespace kr
