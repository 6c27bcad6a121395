#pragma once

#include <vector>

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Steps a video player through a list of clips; the player keeps playing by
// itself. Clip 0 is the one the player starts with.
class AVController : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<VideoPlayer> videoPlayer;
    std::vector<VideoClipRef> AVClips;

private:
    int clipIndex = 0;  // the clip last given to the player

public:
    Hook<> onEnd;  // raised by every AVChanger past the last clip

    // Starting over: the next step gives the player clip 1 again.
    void onDisabled() override { clipIndex = 0; }

    void AVChanger();
    // The same step, silent past the last clip.
    void HowToPlay();

private:
    // Gives the player the next clip; false past the last one.
    bool stepToNextClip();
};

}  // namespace kr
