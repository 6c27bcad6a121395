/*
 * Shows the line for the pick's index when its player is out.
 */
#include "scenes/match/behaviours/SaysWhenOut.h"

#include "platform/ui/NoticeLine.h"
#include "raid/RaidSelectionPlayer.h"

namespace kr {

void SaysWhenOut::onTapped() {
    if (pick->isPlayerOut) notice->Say(isOutLine(pick->index));
}

}  // namespace kr
