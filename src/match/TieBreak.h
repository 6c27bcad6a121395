#pragma once

#include <array>
#include <optional>

#include "match/Side.h"

namespace kr {

// The half flag ("GameHalfIndex") of a match scene built for a tie-break:
// 0 is the first half, 1 the second.
inline constexpr int kTieBreakHalf = 2;
// What the board's half title says in one, and for its golden raid.
inline constexpr const char* kTieBreakTitle = "TIE-BREAK";
inline constexpr const char* kGoldenRaidTitle = "GOLDEN RAID";

// How a match ended: by the clock, on the five raids each of a tie-break,
// or on its golden raid.
enum class MatchWon { InNormalTime, OnTieBreak, OnGoldenRaid };
// How the end screen says it: "won in normal time", "won on the tie-break",
// "won on a golden raid".
inline const char* wonHowLine(MatchWon how) {
    switch (how) {
        case MatchWon::OnTieBreak:
            return "won on the tie-break";
        case MatchWon::OnGoldenRaid:
            return "won on a golden raid";
        case MatchWon::InNormalTime:
            break;
    }
    return "won in normal time";
}

// A match level at full time under League rules is settled by raids: five
// each, the sides taking turns from the one that raided first in the match,
// every raid a do-or-die raid and the bonus line counting as if six
// defended. Still level after them, that same side raids once more, the
// golden raid: a point for the raiders wins it, anything else (a hold, a
// raid that scores nothing) loses it.
class TieBreak {
public:
    static constexpr int kRaidsEach = 5;
    static constexpr int kBonusDefenders = 6;  // the bonus line counts as if this many defended
    static constexpr bool kDoOrDie = true;     // every raid of it must score

    explicit TieBreak(TeamSide raidsFirst) : first_(raidsFirst) {}

    // Whose raid comes next; nobody's once it is decided.
    std::optional<TeamSide> nextRaiding() const;
    // A side's raids still to come of its five.
    int raidsLeft(TeamSide side) const;
    // Both sides' raids still to come of the ten.
    int raidsLeft() const { return 2 * kRaidsEach - raids_ + (goldenDue() ? 1 : 0); }
    // The five each are over and level: the next raid is the golden raid.
    bool goldenDue() const { return !winner_ && raids_ >= 2 * kRaidsEach; }
    bool decided() const { return winner_.has_value(); }
    std::optional<TeamSide> winner() const { return winner_; }
    // How the winner won: on the five each or on the golden raid.
    MatchWon wonHow() const { return golden_ ? MatchWon::OnGoldenRaid : MatchWon::OnTieBreak; }

    // The raid just played is over, leaving the match's score (indexed by
    // TeamSide). Raids after the decision change nothing.
    void raidOver(const std::array<int, 2>& score);

private:
    TeamSide first_;
    int raids_ = 0;  // raids of the five each played
    bool golden_ = false;
    std::optional<TeamSide> winner_;
};

}  // namespace kr
