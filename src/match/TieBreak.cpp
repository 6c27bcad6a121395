#include "match/TieBreak.h"

namespace kr {

namespace {
TeamSide other(TeamSide side) {
    return side == TeamSide::TeamA ? TeamSide::TeamB : TeamSide::TeamA;
}
int of(const std::array<int, 2>& score, TeamSide side) {
    return score[static_cast<std::size_t>(side)];
}
}  // namespace

std::optional<TeamSide> TieBreak::nextRaiding() const {
    if (winner_) return std::nullopt;
    if (goldenDue()) return first_;
    return raids_ % 2 == 0 ? first_ : other(first_);
}

int TieBreak::raidsLeft(TeamSide side) const {
    const int played = side == first_ ? (raids_ + 1) / 2 : raids_ / 2;
    return winner_ ? 0 : kRaidsEach - played;
}

void TieBreak::raidOver(const std::array<int, 2>& score) {
    if (winner_) return;
    if (goldenDue()) {
        // The golden raid: the raiders win only by scoring more in it than
        // the defenders, who scored nothing before it either.
        golden_ = true;
        const bool scored = of(score, first_) > of(score, other(first_));
        winner_ = scored ? first_ : other(first_);
        return;
    }
    ++raids_;
    if (raids_ < 2 * kRaidsEach) return;
    const int a = of(score, TeamSide::TeamA), b = of(score, TeamSide::TeamB);
    if (a != b) winner_ = a > b ? TeamSide::TeamA : TeamSide::TeamB;
}

}  // namespace kr
