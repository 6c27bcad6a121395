#pragma once

#include "scenes/menu/MenuUi.h"

namespace kr {

class Button;
class Scene;
class SelectTeam;
class Toss;

// The last page: the two teams face to face, the call of heads or tails,
// the coin, the won or lost moment, the result and the play control.
struct TossPage {
    menu::Page page;
    Toss& toss;
    Button& back;
    Button& play;
};

TossPage buildTossPage(Scene& scene, SelectTeam& teamA, SelectTeam& teamB);

}  // namespace kr
