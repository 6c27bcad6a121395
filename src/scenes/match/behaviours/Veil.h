#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Image;

// A shade the screen fades through. A cut (the screen changing at once
// under it: a turn starting, a raid's end, a celebration's end) darkens it
// to `cutAlpha`; it then clears over `clearSeconds`, so what the cut showed
// fades in. What shows as the scene loads is no cut: the scene's own
// change brought it. A cover (`cutOnShow`) darkens each time it shows. While `dimmed` says so (a
// card or a celebration is up in front of it) it settles at `dimAlpha` instead of clearing. It
// never takes a pointer: a control under it is live from the frame it shows. Fades run in frame
// time, so a pause does not leave the screen half dark.
class Veil : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Image> shade;              // its colour's alpha is the veil's
    std::function<bool()> dimmed;  // empty: never dimmed
    float cutAlpha = 0.6f;         // 0..1
    float dimAlpha = 0.35f;        // 0..1
    float clearSeconds = 0.3f;     // seconds from cutAlpha to clear
    bool cutOnShow = false;        // a cover over what it fades in

    void Cut();
    void onEnabled() override;
    void onUpdate() override;

private:
    void darken();
    void show();
    float alpha_ = 0;
    bool live_ = false;  // its first frame has run: the scene is set up
};

}  // namespace kr
