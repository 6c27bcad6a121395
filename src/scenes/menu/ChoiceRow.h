#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace kr {

class Button;
class GameObject;
class Scene;

namespace menu {

// One button of a row: its object's name (for a player's taps) and caption.
struct RowButton {
    std::string name;
    std::string caption;
};

// A teams-page row: a heading on the left, then its buttons side by side,
// the row starting `left` from the middle of the page, `y` below it.
std::vector<Ref<Button>> choiceRow(Scene& scene, GameObject& page, const std::string& headingName,
                                   const std::string& heading, float left, float y,
                                   const std::vector<RowButton>& buttons);

// How wide such a row is with `count` buttons.
float choiceRowWidth(std::size_t count);

}  // namespace menu
}  // namespace kr
