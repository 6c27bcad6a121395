#pragma once

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Raises its hook once the video on its own object has run its length.
class OnVideoCompleted : public Behaviour {
public:
    using Behaviour::Behaviour;

    Hook<> onVideoComplet;

private:
    Ref<VideoPlayer> videoPlayer;  // the player on this object, found at the first frame

public:
    void onBegin() override;

private:
    Routine raiseAfter(float seconds);
};

}  // namespace kr
