#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// A how-to-play screen that can run through its clips. Nothing in this game
// starts it: its first frame does nothing.
class HowToPlay : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<VideoPlayer> player;
    std::vector<VideoClipRef> clips;

private:
    int clipIndex = 0;  // the clip to play next

public:
    // Plays the clips in turn, each for its whole seconds, round and round
    // until the object is hidden.
    void PlayClips();

private:
    Routine cycleClips();
};

}  // namespace kr
