#pragma once

#include "scenes/menu/MenuUi.h"

namespace kr {

class Button;
class FinalSquad;
class Scene;
class SelectTeam;

// The second page: the picked team's roster, each player with his add and
// remove controls, the seven squad slots and the done control.
struct SquadPage {
    menu::Page page;
    FinalSquad& squad;
    Button& back;
    Button& done;
};

SquadPage buildSquadPage(Scene& scene, SelectTeam& teamA);

}  // namespace kr
