/*
 * Shows the banner while a side that must score has its raid, or the wait before it, on screen.
 */
#include "scenes/behaviours/DoOrDieBanner.h"

#include "platform/ui/Text.h"

namespace kr {

namespace {
bool shows(const Ref<GameObject>& o) {
    return o && o->activeInHierarchy();
}
}  // namespace

void DoOrDieBanner::onLateUpdate() {
    const bool player =
        (shows(playerChoice) || shows(playerRaid)) && playerMustScore && playerMustScore();
    const bool computer =
        (shows(computerWaits) || shows(computerRaid)) && computerMustScore && computerMustScore();
    banner->setActive(player || computer);
    // Should both hold at once, the second setText wins and the computer's line stands.
    if (player) line->setText("Score, or your raider is out");
    if (computer) line->setText("The computer must score, or its raider is out");
}

}  // namespace kr
