#pragma once

#include "scenes/menu/MenuUi.h"

namespace kr {

class Button;
class Scene;
class SelectTeam;

// The page after the start video: the player's team and the computer's,
// each on its own picker, the control that goes on to the squad once they
// differ, and the one that opens how to play.
struct TeamsPage {
    menu::Page page;
    SelectTeam& teamA;
    SelectTeam& teamB;
    Button& toSquad;
    Button& howToPlay;
};

TeamsPage buildTeamsPage(Scene& scene);

}  // namespace kr
