#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace kr {

class SelectTeam;

// The roster on screen: each time it is shown, every entry takes the large
// picture of the picked team's player at its position, and the entry's
// player his small picture for the squad slots.
class AllPlayerDatabase : public Behaviour {
public:
    using Behaviour::Behaviour;

    struct Profiles {
        Sprite playerProfiles;      // the large profile shown in the roster
        Sprite playerProfileSmall;  // the small one shown in a squad slot
    };
    struct PlayerProfiles {
        int teamIndex = 0;               // entries are found by position, not by this
        std::vector<Profiles> profiles;  // one per player index
    };

    std::vector<PlayerProfiles> playerProfiles;  // one per team index
    std::vector<Ref<Image>> players;             // the roster's entries, in order
    Ref<SelectTeam> teamA;

    void onEnabled() override;
};

}  // namespace kr
