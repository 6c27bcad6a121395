#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/UiRect.h"

namespace kr {

// The menu is laid out 1280 units wide for a screen held sideways; on a
// tall screen (a phone held upright) it is laid out 720 wide, so that a
// unit measures on the screen what it does sideways, and the pages stack
// what stood side by side: the pickers one over the other, the squad's
// roster in two columns, its seven slots over the Done button.
namespace menu {

inline constexpr float kWideLayout = 1280;
inline constexpr float kUprightLayout = 720;

// Where an element of the menu goes on a tall screen.
struct UprightPlacement {
    std::string name;
    UiRect::Anchor anchor;
    Vector2 offset;
    Vector2 size;
};
std::vector<UprightPlacement> uprightPlacements();

}  // namespace menu

// Keeps the menu laid out for its screen, again whenever the screen turns
// between wide and tall: each element of the upright placements goes there
// on a tall screen and back where it was built on a wide one.
class FitMenuToScreen : public Behaviour {
public:
    using Behaviour::Behaviour;

    void onLateUpdate() override;
    // Lays out for the screen as it is now.
    void Fit();

private:
    struct Placed {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    struct Kept {
        Ref<UiRect> rect;
        Placed wide;  // as built
        menu::UprightPlacement upright;
    };
    std::vector<Kept> kept_;
    bool prepared_ = false;
    int tall_ = -1;  // how it was last laid out: 1 tall, 0 wide
};

}  // namespace kr
