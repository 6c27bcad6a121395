/*
 * Fades the images and texts of this object and its descendants in on enabling and out after
 * FadeOut, scaling the alpha each had when collected.
 */
#include "scenes/behaviours/UiFade.h"

#include <algorithm>

#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kr {

void UiFade::onEnabled() {
    parts_.clear();
    collect(gameObject());
    level_ = 0;
    out_ = false;
    apply();
}

void UiFade::collect(GameObject& object) {
    if (Image* image = object.getComponent<Image>()) parts_.push_back({*image, {}, image->color()});
    if (Text* text = object.getComponent<Text>()) parts_.push_back({{}, *text, text->color});
    for (Transform* child : object.transform().children()) collect(child->gameObject());
}

void UiFade::onUpdate() {
    // With seconds at 0 or less, one update completes the fade.
    const float step = seconds > 0 ? time().frameTime() / seconds : 1.0f;
    level_ = std::clamp(level_ + (out_ ? -step : step), 0.0f, 1.0f);
    apply();
    if (out_ && level_ <= 0) gameObject().setActive(false);
}

void UiFade::onDisabled() {
    // Full alpha goes back before the parts are dropped, or the next onEnabled would collect faded
    // colours as the originals.
    level_ = 1;
    apply();
    parts_.clear();
}

void UiFade::FadeOut() {
    out_ = true;
}

void UiFade::apply() {
    for (const Part& p : parts_) {
        Color c = p.color;
        c.a *= level_;
        if (p.image) p.image->setColor(c);
        if (p.text) p.text->color = c;
    }
}

}  // namespace kr
