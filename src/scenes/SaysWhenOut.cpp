/*
 * On a tap, announces the picked player's out line if he is out.
 */
#include "scenes/SaysWhenOut.h"

#include "raid/RaidSelectionPlayer.h"
#include "scenes/NoticeLine.h"

namespace kr {

void SaysWhenOut::onTapped() {
    if (pick->isPlayerOut) notice->Say(isOutLine(pick->index));
}

}  // namespace kr
