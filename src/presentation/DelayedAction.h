#pragma once

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Raises its hook once the clip of `player` has run its length.
class DelayedAction : public Behaviour {
public:
    using Behaviour::Behaviour;

    Hook<> delayedAction;
    Ref<VideoPlayer> player;

    void onBegin() override;

private:
    Routine raiseAfter(float seconds);
};

}  // namespace kr
