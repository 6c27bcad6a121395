#include "scenes/RaidAftermath.h"

#include "match/PlayerSelection.h"

namespace kr {

void RaidAftermath::onEnabled() {
    if (!loaded_) {
        loaded_ = true;
        return;
    }
    startRoutine("Celebrate", celebrate());
}

void RaidAftermath::onDisabled() {
    umpire->setActive(false);
}

Routine RaidAftermath::celebrate() {
    // The raider finishes its end of raid first: outs, hooks, the next turn.
    co_await nextFrame();
    gamePlayers->setActive(false);
    for (const Ref<Score>& score : scores) score->UpdateScore();
    const bool signalled = umpire->activeSelf();
    turns->PlayVideo();
    if (!signalled) turns->SkipReplay();
}

}  // namespace kr
