#pragma once

#include "scenes/menu/MenuUi.h"

namespace kr {

class Button;
class Scene;
class SelectTeam;

// The page after the start video: the player's team and the computer's,
// each on its own picker, and the control that goes on to the squad once
// they differ.
struct TeamsPage {
    menu::Page page;
    SelectTeam& teamA;
    SelectTeam& teamB;
    Button& toSquad;
};

TeamsPage buildTeamsPage(Scene& scene);

}  // namespace kr
