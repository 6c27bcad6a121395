#pragma once

#include <string>

#include "platform/core/Vector2.h"
#include "platform/ui/Color.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace kr {

class GameObject;
class Image;
class Scene;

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

}  // namespace ui
}  // namespace kr
