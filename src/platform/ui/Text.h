#pragma once

#include <string>
#include <utility>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace kr {

// The smallest type the UI is drawn in, in points: a text's line is at
// least this tall on any screen (12 CSS pixels on a phone), wrapping onto
// more lines rather than shrinking below it.
inline constexpr float kLeastTextPoints = 12;

// A UI text element; what it shows is the string it holds, laid out in
// its object's rectangle.
class Text : public Component {
public:
    enum class Align { Left, Center, Right };

    explicit Text(GameObject& owner, std::string text = {})
        : Component(owner), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    float fontSize = 28;  // units: the line's height on the 720-unit canvas
    Color color = Color::white();
    Align align = Align::Center;  // across; always centred top to bottom
    bool bold = true;

private:
    std::string text_;
};

}  // namespace kr
