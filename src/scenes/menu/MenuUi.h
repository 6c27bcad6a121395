#pragma once

#include <string>

#include "platform/core/Vector2.h"
#include "scenes/UiParts.h"

namespace kr {

class Button;
class GameObject;
class Scene;
class Text;

// The menu's own look, over the shared UI builders: full-screen pages with
// a title and the line that says what to do, and its kinds of buttons.
namespace menu {

inline constexpr Color kNavy{0.17f, 0.24f, 0.46f, 1};
inline constexpr Color kRed{0.86f, 0.27f, 0.25f, 1};
inline constexpr Color kGreen{0.2f, 0.68f, 0.4f, 1};

struct Page {
    GameObject& root;
    Text& line;  // what to do, in one short line under the title
};
// A page over the whole screen, hidden unless `shown`.
Page page(Scene& scene, const std::string& name, const std::string& title, const std::string& line,
          bool shown);

// A quiet (navy) button with its caption, at least a finger's size.
Button& quietButton(Scene& scene, const std::string& name, GameObject* parent, ui::Anchor anchor,
                    Vector2 offset, Vector2 size, const std::string& caption);
// A quiet button in the page's top-left corner that goes back a page.
Button& backButton(Scene& scene, GameObject& page, const std::string& name,
                   const std::string& caption);
// A round gold button with a glyph, `size` across.
Button& roundButton(Scene& scene, const std::string& name, GameObject* parent, ui::Anchor anchor,
                    Vector2 offset, float size, const std::string& glyph);
// An animated glow behind a button, for a picker's highlight: an image
// with an animator, switched on and off together.
GameObject& glowBehind(Scene& scene, const std::string& name, GameObject* parent, ui::Anchor anchor,
                       Vector2 offset, float size);
// A button's look as the chosen one of a pair (gold) or the other (dark).
void showChosen(Button& button, bool chosen);

}  // namespace menu
}  // namespace kr
