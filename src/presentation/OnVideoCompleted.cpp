/*
 * Finds the player on its own object, waits the length of its video, fraction included, then
 * raises the hook.
 */
#include "presentation/OnVideoCompleted.h"

#include "platform/scene/Require.h"
#include "presentation/VideoLength.h"

namespace kr {

void OnVideoCompleted::onBegin() {
    videoPlayer = requireComponent<VideoPlayer>(gameObject());
    startRoutine("VideoCompleted", raiseAfter(static_cast<float>(videoLength(*videoPlayer))));
}

Routine OnVideoCompleted::raiseAfter(float seconds) {
    co_await wait(seconds);
    onVideoComplet.raise();
}

}  // namespace kr
