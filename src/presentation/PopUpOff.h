#pragma once

#include "platform/scene/Behaviour.h"

namespace kr {

// A pop-up that turns itself off: each time it is shown, it hides again
// after `offTime` seconds of game time.
class PopUpOff : public Behaviour {
public:
    using Behaviour::Behaviour;

    float offTime = 0;  // seconds of game time

    void onEnabled() override;

private:
    Routine offAfterTime();
};

}  // namespace kr
