/*
 * Runs the shot as one routine that raises the start, waits, then raises the end.
 */
#include "presentation/UmpireCamera.h"

namespace kr {

UmpireCamera::UmpireCamera(GameObject& owner) : Behaviour(owner) {
    defineOperation("AtStart", [this] { AtStart(); });
    defineOperation("AtEnd", [this] { AtEnd(); });
    defineOperation("Cut", [this] { Cut(); });
}

void UmpireCamera::Cut() {
    stopRoutine(shot_);
    shot_ = startRoutine("Shot", shot());
}

void UmpireCamera::CutAway() {
    // With no shot under way, no end is raised.
    if (!shooting()) return;
    stopRoutine(shot_);
    AtEnd();
}

Routine UmpireCamera::shot() {
    AtStart();
    co_await wait(seconds);
    AtEnd();
}

}  // namespace kr
