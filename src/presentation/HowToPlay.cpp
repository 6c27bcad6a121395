#include "presentation/HowToPlay.h"

#include <algorithm>
#include <cmath>

#include "presentation/VideoLength.h"

namespace kr {

void HowToPlay::PlayClips() {
    startRoutine("PlayClips", cycleClips());
}

Routine HowToPlay::cycleClips() {
    // The list is scene data and may change while a clip plays.
    while (!clips.empty()) {
        if (clipIndex >= static_cast<int>(clips.size())) clipIndex = 0;
        player->setClip(clips[static_cast<std::size_t>(clipIndex)]);
        player->play();
        co_await wait(static_cast<float>(std::trunc(videoLength(*player))));
        clipIndex = (clipIndex + 1) % static_cast<int>(std::max<std::size_t>(clips.size(), 1));
    }
}

}  // namespace kr
