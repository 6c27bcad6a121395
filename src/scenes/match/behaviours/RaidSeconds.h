#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class RaidTimer;
class Text;

// Beside the raid clock's bar: the raid's whole seconds left, counting down
// as the bar shrinks. Rounded up, so a raid's last second reads 1 and 0
// shows only once its time is up.
class RaidSeconds : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<RaidTimer> clock;
    Ref<Text> text;

    // After the clock's update, so the number and the bar agree each frame.
    void onLateUpdate() override;

private:
    int shown_ = -1;
};

}  // namespace kr
