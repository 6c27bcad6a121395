#include "scenes/match/behaviours/PauseWhenAway.h"

#include "match/GameManager.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

namespace kr {

void PauseWhenAway::onUpdate() {
    if (!input().wentToBackground()) return;
    if (time().timeScale() == 0 || !pause->clickable()) return;
    // The half-time panel and the end screen wait for the player anyway.
    if (manager->firstHalfUI->activeSelf() || manager->endScreen->activeSelf()) return;
    manager->Pause();
}

}  // namespace kr
