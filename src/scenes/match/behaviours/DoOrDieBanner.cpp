/*
 * Works out every frame, from which screens are active and which side must score, whether banner
 * or strip shows. It runs in the late update, after the frame's ordinary updates.
 */
#include "scenes/match/behaviours/DoOrDieBanner.h"

#include "platform/ui/Text.h"

namespace kr {

namespace {
bool shows(const Ref<GameObject>& o) {
    return o && o->activeInHierarchy();
}
}  // namespace

void DoOrDieBanner::onLateUpdate() {
    const bool player = playerMustScore && playerMustScore();
    const bool computer = computerMustScore && computerMustScore();
    const bool waiting = (player && shows(playerChoice)) || (computer && shows(computerWaits));
    const bool raiding = (player && shows(playerRaid)) || (computer && shows(computerRaid));
    banner->setActive(waiting);
    // The banner wins if both would show, so the two are never active together.
    strip->setActive(raiding && !waiting);
    if (player && shows(playerChoice)) line->setText("Score, or your raider is out");
    if (computer && shows(computerWaits))
        line->setText("The computer must score, or its raider is out");
}

}  // namespace kr
