#pragma once

#include "scenes/menu/MenuUi.h"

namespace kr {

class Button;
class Scene;

// The how-to-play pager: one rule a page, each a painted clip on a card,
// stepped with Next and Previous (the first page's Previous and the last
// page's Next cannot be used), and the control that goes back.
struct HowToPlayPage {
    menu::Page page;
    Button& close;
};

HowToPlayPage buildHowToPlayPage(Scene& scene);

}  // namespace kr
