/*
 * Fades a tree of images and texts by scaling each one's own alpha with level_, which climbs to 1,
 * or falls to 0 after FadeOut. Enabling collects the parts with their colours, and disabling gives
 * those colours back, so the next enabling does not collect faded ones.
 */
#include "scenes/match/behaviours/UiFade.h"

#include <algorithm>

#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kr {

void UiFade::onEnabled() {
    parts_.clear();
    buttons_.clear();
    collect(gameObject());
    level_ = 0;
    out_ = false;
    apply();
}

void UiFade::collect(GameObject& object) {
    if (Image* image = object.getComponent<Image>())
        parts_.push_back({*image, {}, image->color(), image->raycastTarget});
    if (Text* text = object.getComponent<Text>()) parts_.push_back({{}, *text, text->color, false});
    if (Button* button = object.getComponent<Button>()) buttons_.emplace_back(*button);
    for (Transform* child : object.transform().children()) collect(child->gameObject());
}

void UiFade::onUpdate() {
    // A frame of 0.05 s in a fade of 0.25 s moves the level by 0.2; with `seconds` at 0 the fade
    // is done in one step.
    const float step = seconds > 0 ? time().frameTime() / seconds : 1.0f;
    level_ = std::clamp(level_ + (out_ ? -step : step), 0.0f, 1.0f);
    apply();
    // out_ is asked too, since a fade-in may also stand at 0.
    if (out_ && level_ <= 0) gameObject().setActive(false);
}

void UiFade::onDisabled() {
    // Must come before parts_ is cleared, as level 1 draws each part in its collected colour.
    level_ = 1;
    apply();
    for (const Part& p : parts_)
        if (p.image) p.image->raycastTarget = p.takesPointers;
    for (const Ref<Button>& button : buttons_) button->setEnabled(true);
    parts_.clear();
    buttons_.clear();
}

void UiFade::FadeOut() {
    out_ = true;
    // What is on its way out lets taps through to what is coming in.
    for (const Part& p : parts_)
        if (p.image) p.image->raycastTarget = false;
    for (const Ref<Button>& button : buttons_) button->setEnabled(false);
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
