#pragma once

#include <string>
#include <utility>

#include "platform/scene/Component.h"

namespace kr {

// A UI text element; what it shows is the string it holds.
class Text : public Component {
public:
    explicit Text(GameObject& owner, std::string text = {}) : Component(owner), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace kr
