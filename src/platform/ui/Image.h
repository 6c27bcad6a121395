#pragma once

#include <algorithm>
#include <optional>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace kr {

// A UI picture with a fill amount (a filled image shows that fraction of
// itself, from the left).
class Image : public Component {
public:
    enum class Type { Simple, Filled };
    enum class Shape { Rectangle, Rounded, Ellipse };

    explicit Image(GameObject& owner, Sprite sprite = {})
        : Component(owner), sprite_(std::move(sprite)) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    // Kept within 0..1 whatever is asked.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    Type type = Type::Simple;
    Shape shape = Shape::Rectangle;
    float cornerRadius = 8;            // units, for Shape::Rounded
    std::optional<Color> bottomColor;  // a vertical gradient down to this colour
    bool raycastTarget = true;         // takes pointers, so the world below does not

private:
    Sprite sprite_;
    float fillAmount_ = 1;
    Color color_;
};

}  // namespace kr
