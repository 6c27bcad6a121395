/*
 * Prepares the player on its own object, waits out the video's whole seconds, then loads the scene
 * at `sceneIndex`.
 */
#include "presentation/Logo.h"

#include <cmath>

#include "platform/scene/Require.h"
#include "platform/scene/SceneManager.h"
#include "presentation/VideoLength.h"

namespace kr {

void Logo::onBegin() {
    videoPlayer = requireComponent<VideoPlayer>(gameObject());
    videoPlayer->prepare();
    // A length of 7.9 waits 7 seconds.
    const double wholeSeconds = std::trunc(videoLength(*videoPlayer));
    startRoutine("LoadNextScene", loadAfter(static_cast<float>(wholeSeconds)));
}

Routine Logo::loadAfter(float seconds) {
    co_await wait(seconds);
    scenes().load(sceneIndex);
}

}  // namespace kr
