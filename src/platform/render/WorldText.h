#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace kr {

// A short text standing at its object's position in the world, drawn
// upright towards the camera and sorted with the world by depth (a squad
// number on a jersey).
class WorldText : public Component {
public:
    WorldText(GameObject& owner, std::string text = {})
        : Component(owner), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float height = 0.2f;  // metres from the bottom to the top of a capital
    Color color = Color::white();
    Color outline = {0, 0, 0, 0.6f};  // drawn around the glyphs; clear for none
    float depthBias = 0.3f;  // metres: sorted this much nearer, over the surface it sits on

    void copyTo(GameObject& target) const override;

private:
    std::string text_;
};

}  // namespace kr
