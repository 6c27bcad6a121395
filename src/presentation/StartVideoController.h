#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// A video screen that hands over to the next screen when its clip has run
// its length, or at once when the player skips it: the next screen's
// objects are shown, this screen's hidden.
class StartVideoController : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<VideoPlayer> videoPlayer;
    std::vector<Ref<GameObject>> currentElement;
    std::vector<Ref<GameObject>> nextElement;

    // Runs at the object's first frame, and again whenever a hook or button
    // calls it: the hand-over waits the length of the clip as it is then.
    void onBegin() override;
    // Hands over now; no timed hand-over is left to come after it.
    void Skip();

private:
    Routine handOverAfter(float seconds);
};

}  // namespace kr
