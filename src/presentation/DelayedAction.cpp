/*
 * Measures the clip when the object begins, waits that many seconds, then raises the hook.
 */
#include "presentation/DelayedAction.h"

#include "presentation/VideoLength.h"

namespace kr {

void DelayedAction::onBegin() {
    startRoutine("DelayedAction", raiseAfter(static_cast<float>(videoLength(*player))));
}

Routine DelayedAction::raiseAfter(float seconds) {
    co_await wait(seconds);
    delayedAction.raise();
}

}  // namespace kr
