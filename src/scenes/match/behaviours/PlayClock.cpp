#include "scenes/match/behaviours/PlayClock.h"

#include <algorithm>

#include "match/GameManager.h"
#include "match/Timer.h"

namespace kr {

void PlayClock::onUpdate() {
    // A clock that ran out stays stopped: the half's end is the manager's.
    if (manager->halfEnded() || clock->timerDuration < 0) return;
    clock->isTimerStart = anyShows(offered) || anyShows(played);
}

bool PlayClock::anyShows(const std::vector<Ref<GameObject>>& objects) {
    return std::any_of(objects.begin(), objects.end(),
                       [](const Ref<GameObject>& o) { return o->activeInHierarchy(); });
}

}  // namespace kr
