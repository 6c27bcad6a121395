/*
 * Redraws the total only when the board's text differs from the copy taken at the last redraw.
 */
#include "scenes/match/behaviours/MatchTotal.h"

#include "platform/store/SettingsStore.h"

namespace kr {

void MatchTotal::onLateUpdate() {
    if (score->scoreT->text() != boardShown_) refresh();
}

void MatchTotal::refresh() {
    boardShown_ = score->scoreT->text();
    text->setText("match " + std::to_string(settings().getInt(firstHalfKey) + score->totalScore));
}

}  // namespace kr
