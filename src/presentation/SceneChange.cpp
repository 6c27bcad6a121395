/*
 * In Auto mode a routine started at begin waits, then uses the same Change call as outside
 * callers; Trigger mode starts nothing.
 */
#include "presentation/SceneChange.h"

#include "platform/scene/SceneManager.h"

namespace kr {

void SceneChange::onBegin() {
    if (changeType == ChangeType::Auto) startRoutine("AutoSceneChange", changeAfterDelay());
}

void SceneChange::Change(int index) {
    scenes().load(index);
}

Routine SceneChange::changeAfterDelay() {
    co_await wait(changeDelayTime);
    Change(AutoSceneIndex);
}

}  // namespace kr
