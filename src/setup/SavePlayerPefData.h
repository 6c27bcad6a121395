#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Toss;

class SelectTeam;

class FinalSquad;

// Hands the menu over to the match: writes both teams, the toss, both
// squads and the half flag 0 into the settings store, and keeps the
// player's squad as his last with his team. Leaving the game from
// the menu (the back key, once the player has said so) writes the half flag
// 0 too.
class SavePlayerPefData : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<SelectTeam> teamA;
    Ref<SelectTeam> teamB;
    Ref<FinalSquad> finalTeam;
    Ref<Toss> toss;

    void SaveData();
    void Quit();
};

}  // namespace kr
