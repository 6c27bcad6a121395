#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace kr {

class Button;
class GameObject;
class Image;
class Scene;
class VideoPlayer;

// The match's palette and the small builders every screen uses.
namespace ui {

inline constexpr Color kBoard{0.07f, 0.09f, 0.16f, 0.94f};
inline constexpr Color kBoardBottom{0.03f, 0.04f, 0.08f, 0.94f};
inline constexpr Color kInk{0.08f, 0.09f, 0.13f, 1};
inline constexpr Color kGold{0.98f, 0.77f, 0.22f, 1};
inline constexpr Color kDim{0.0f, 0.0f, 0.03f, 0.6f};
inline constexpr Color kSoft{0.8f, 0.83f, 0.9f, 1};

using Anchor = UiRect::Anchor;

Color darker(Color c, float f);

// A UI object of a fixed size at an anchor point of its parent.
GameObject& object(Scene& scene, const std::string& name, GameObject* parent, Anchor anchor,
                   Vector2 offset, Vector2 size);
// Spans a fraction of the parent across, full height.
GameObject& column(Scene& scene, const std::string& name, GameObject& parent, float from, float to);
Image& panel(GameObject& object, Color top, Color bottom, float radius);
Text& label(GameObject& object, const std::string& shown, float size, Color color = Color::white(),
            Text::Align align = Text::Align::Center);

// The least a control measures on the screen, in points: 44 points, and
// 7 mm on a phone (160 points an inch).
inline constexpr float kFingerPoints = 45;
// Canvas units a control needs at least on this scene's screen.
float fingerUnits(const Scene& scene);

// A gold button with its caption, big enough for a thumb (kFingerPoints
// at least, however small the screen).
Button& button(Scene& scene, const std::string& name, GameObject* parent, Anchor anchor,
               Vector2 offset, Vector2 size, const std::string& caption);

// A video shown in a box of its own: a player that plays its clip by
// itself whenever the box shows, painting into the box's surface.
VideoPlayer& video(Scene& scene, const std::string& name, GameObject* parent, Anchor anchor,
                   Vector2 offset, Vector2 size);

// Panels sit above the screens of play, whenever those were made.
inline constexpr int kPanelOrder = 10;
// A full-screen panel, hidden until shown: a dimmed screen (which also
// keeps taps from what is under it) under a card with a gold stripe, a
// title and, optionally, a line of text. The card is "<name> Card".
GameObject& dimmedPanel(Scene& scene, const std::string& name, const std::string& title,
                        const char* line, Vector2 cardSize = {520, 300},
                        Vector2 cardOffset = {0, 0});
// A button on a panel's card, with its caption: wide and centred, or
// narrower at `x` from the centre when the card has two.
Button& panelButton(Scene& scene, GameObject& panel, const std::string& name,
                    const std::string& caption, float x = 0, float width = 300,
                    float fromBottom = 58);
// A button of a panel whose card holds its buttons two to a row: `column`
// 0 left, 1 right; `row` 0 at the card's foot, 1 above it, and so on. Rows
// are as tall as a finger needs on the scene's screen.
Button& gridButton(Scene& scene, GameObject& panel, const std::string& name,
                   const std::string& caption, int column, int row);
// The card height a panel needs for `rows` rows of grid buttons under its
// title and line, on the scene's screen.
float gridCardHeight(const Scene& scene, int rows);
// Where the top of grid row `row` stands above the card's foot.
float gridRowTop(const Scene& scene, int row);

// A question asked before something that cannot be undone, over whatever
// shows: its panel and the two answers, the first doing it.
struct Confirm {
    GameObject& panel;
    Button& yes;
    Button& no;
};
Confirm confirmPanel(Scene& scene, const std::string& name, const std::string& question,
                     const char* line, const std::string& yes, const std::string& no);

}  // namespace ui
}  // namespace kr
