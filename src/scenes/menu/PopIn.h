#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class UiRect;

// Each time its object shows, keeps `content` hidden for a moment, then
// shows it growing quickly to its full size, a little past it and back.
class PopIn : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<GameObject> content;
    Ref<UiRect> rect;      // the content's
    Vector2 size;          // its full size, units
    float delay = 0;       // seconds of game time before it shows
    float growFor = 0.3f;  // seconds of game time

    void onEnabled() override;
    void onUpdate() override;

private:
    float shownFor_ = 0;
};

}  // namespace kr
