#pragma once

#include "platform/core/Ref.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// The intro: once its video has run its length in whole seconds (the
// fraction dropped), loads the next scene. The video plays by itself.
class Logo : public Behaviour {
    Ref<VideoPlayer> videoPlayer;  // the player on this object, found at the first frame

public:
    using Behaviour::Behaviour;

    int sceneIndex = 0;

    void onBegin() override;

private:
    Routine loadAfter(float seconds);
};

}  // namespace kr
