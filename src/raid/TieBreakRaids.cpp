/*
 * Counts finished raids into the tie-break and redraws the board's two texts after each.
 */
#include "raid/TieBreakRaids.h"

#include <string>

#include "raid/RaidRecord.h"

namespace kr {

std::string raidsLeftLine(const TieBreak& tieBreak) {
    if (tieBreak.goldenDue()) return "golden raid";
    const int left = tieBreak.raidsLeft();
    return std::to_string(left) + (left == 1 ? " raid left" : " raids left");
}

void TieBreakRaids::onCreated() {
    // In a half tieBreak_ stays empty, which is why RaidOver tests `playing` before using it.
    if (!playing) return;
    tieBreak_.emplace(raidsFirst);
    show();
}

void TieBreakRaids::RaidOver(const RaidRecord& raid) {
    if (!playing || raid.unfinished) return;
    tieBreak_->raidOver(raid.score);
    show();
}

void TieBreakRaids::show() {
    // The second case keeps the golden title up once that raid has decided the match.
    const bool golden = tieBreak_->goldenDue() ||
                        (tieBreak_->decided() && tieBreak_->wonHow() == MatchWon::OnGoldenRaid);
    if (halfTitle) halfTitle->setText(golden ? kGoldenRaidTitle : kTieBreakTitle);
    if (raidsLeft) raidsLeft->setText(raidsLeftLine(*tieBreak_));
}

}  // namespace kr
