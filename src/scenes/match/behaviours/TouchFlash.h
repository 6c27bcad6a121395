#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Identy;
class Renderer;

// On one of the computer's defenders: the moment the raider's touch on him
// counts, a flash bursts on the mat at his feet, so the player sees on the
// spot that it counted (the slap is heard with it).
class TouchFlash : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Identy> identy;     // the defender's
    Ref<GameObject> flash;  // a ring on the mat; its renderer's colour is set
    Color color{1, 1, 0.85f, 1};
    float seconds = 0.4f;  // from the touch until it has faded
    float growth = 1.6f;   // how much larger than at first it ends

    void onBegin() override;
    void onLateUpdate() override;
    void onDisabled() override;

private:
    Ref<Renderer> paint_;
    bool touched_ = false;
    float age_ = -1;  // seconds since the touch; below 0, no flash
};

}  // namespace kr
