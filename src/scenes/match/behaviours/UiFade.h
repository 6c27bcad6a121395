#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Button;

class Image;
class Text;

// Fades a UI element in when it shows and, asked to, out before it goes:
// every picture and text under it is drawn at a share of its own alpha,
// from none to all over `seconds` of frame time. Nothing else changes, so a
// button in it takes taps from its first frame.
class UiFade : public Behaviour {
public:
    using Behaviour::Behaviour;

    float seconds = 0.25f;

    void onEnabled() override;
    void onUpdate() override;
    void onDisabled() override;  // the colours as they were
    // Fades out from where the fade stands, then the object goes off.
    void FadeOut();
    bool fadingOut() const { return out_; }

private:
    void apply();
    struct Part {
        Ref<Image> image;
        Ref<Text> text;
        Color color;
        bool takesPointers = false;  // the image's own raycastTarget, given back when done
    };
    void collect(GameObject& object);
    std::vector<Part> parts_;
    std::vector<Ref<Button>> buttons_;  // off while it fades out
    float level_ = 0;                   // 0 clear .. 1 as built
    bool out_ = false;
};

}  // namespace kr
