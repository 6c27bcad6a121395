/*
 * Each step advances the index and hands that clip to the player; past the list, only AVChanger
 * raises onEnd.
 */
#include "presentation/AVController.h"

namespace kr {

bool AVController::stepToNextClip() {
    ++clipIndex;
    if (clipIndex >= static_cast<int>(AVClips.size())) return false;
    videoPlayer->setClip(AVClips[static_cast<std::size_t>(clipIndex)]);
    return true;
}

void AVController::AVChanger() {
    if (!stepToNextClip()) onEnd.raise();
}

void AVController::HowToPlay() {
    stepToNextClip();
}

}  // namespace kr
