#pragma once

#include "scenes/menu/MenuUi.h"

namespace kr {

class Button;
class ReplayList;
class Scene;

// The player's replays, opened from the teams page (its Replays control,
// at the top left, made here too): the kept replays a page of rows at a
// time, each with its Watch, paging when there are more, and the control
// that goes back. Where the run keeps no replays the Replays control does
// not show.
struct ReplaysPage {
    menu::Page page;
    ReplayList& list;
    Button& open;   // on the teams page
    Button& close;  // back to the teams
};

ReplaysPage buildReplaysPage(Scene& scene, GameObject& teamsPage);

}  // namespace kr
