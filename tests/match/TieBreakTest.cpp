/*
 * Plays tie-breaks on a bare TieBreak, with no engine or scene. After each raid the test hands
 * raidOver() the whole board, not the points of that raid, and then asks who raids next, how many
 * raids are left and whether the match is decided. Ten alternating raids come first; if the board
 * is level after them, a golden raid settles it.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "match/TieBreak.h"

namespace kr::test {
namespace {

constexpr TeamSide A = TeamSide::TeamA;
constexpr TeamSide B = TeamSide::TeamB;

// Plays the five raids each from a level 20-20, each raid adding what the
// list gives team A and team B.
TieBreak playedFrom(TeamSide first, const std::vector<std::array<int, 2>>& raids) {
    TieBreak tieBreak(first);
    // Kept as a running total across the loop, because raidOver() is given the score as it stands.
    std::array<int, 2> score{20, 20};
    for (const std::array<int, 2>& points : raids) {
        score[0] += points[0];
        score[1] += points[1];
        tieBreak.raidOver(score);
    }
    return tieBreak;
}

TEST(TieBreak, TheSidesTakeTurnsFromTheSideThatRaidedFirst) {
    for (const TeamSide first : {A, B}) {
        const TeamSide second = first == A ? B : A;
        TieBreak tieBreak(first);
        std::array<int, 2> level{12, 12};
        for (int raid = 0; raid < 2 * TieBreak::kRaidsEach; ++raid) {
            const TeamSide expected = raid % 2 == 0 ? first : second;
            ASSERT_EQ(tieBreak.nextRaiding(), expected) << "raid " << raid;
            EXPECT_EQ(tieBreak.raidsLeft(), 2 * TieBreak::kRaidsEach - raid);
            // The first side has raided (raid + 1) / 2 times and the second raid / 2, in whole
            // numbers. Before raid 3 that is 2 and 1, leaving 3 and 4 of five each, 7 together.
            EXPECT_EQ(tieBreak.raidsLeft(first), TieBreak::kRaidsEach - (raid + 1) / 2);
            EXPECT_EQ(tieBreak.raidsLeft(second), TieBreak::kRaidsEach - raid / 2);
            EXPECT_FALSE(tieBreak.goldenDue());
            tieBreak.raidOver(level);
        }
        EXPECT_TRUE(tieBreak.goldenDue()) << "level after ten raids";
        EXPECT_EQ(tieBreak.nextRaiding(), first) << "the golden raid is the first raiders'";
        EXPECT_EQ(tieBreak.raidsLeft(), 1);
    }
}

TEST(TieBreak, TheFiveEachAreAllPlayedBeforeItIsDecided) {
    // Team A leads by six after its first raid, and still all ten are played.
    std::vector<std::array<int, 2>> raids{{6, 0}};
    // Keeps the 6-0 raid and adds eight scoreless ones. Nine raids leave the tenth to team B,
    // though A leads 26-20.
    raids.resize(9, {0, 0});
    TieBreak nine = playedFrom(A, raids);
    EXPECT_FALSE(nine.decided());
    EXPECT_EQ(nine.nextRaiding(), B);
    raids.push_back({0, 1});
    // Played again from the start with the tenth raid added, ending 26-21.
    const TieBreak ten = playedFrom(A, raids);
    EXPECT_EQ(ten.winner(), A);
    EXPECT_EQ(ten.wonHow(), MatchWon::OnTieBreak);
    EXPECT_EQ(ten.nextRaiding(), std::nullopt);
    EXPECT_EQ(ten.raidsLeft(), 0);
    EXPECT_EQ(ten.raidsLeft(B), 0);
}

TEST(TieBreak, TheGoldenRaidIsWonByAPointAndLostOtherwise) {
    struct Case {
        const char* what;
        TeamSide first;
        std::array<int, 2> golden;  // what the golden raid adds to team A and team B
        TeamSide winner;
    };
    const Case cases[] = {
        {"A touch for team A's raider", A, {1, 0}, A},
        {"team A's raider held", A, {0, 1}, B},
        {"team A's raid scoring nothing", A, {0, 0}, B},
        {"a bonus for team B's raider", B, {0, 1}, B},
        {"team B's raider held", B, {1, 0}, A},
        {"team B's raid scoring nothing", B, {0, 0}, A},
    };
    for (const Case& c : cases) {
        // Each raid gives both sides a point, so ten of them take 20-20 to 30-30, the level board
        // that the golden raid below starts from.
        std::vector<std::array<int, 2>> raids(2 * TieBreak::kRaidsEach, {1, 1});
        TieBreak tieBreak = playedFrom(c.first, raids);
        ASSERT_TRUE(tieBreak.goldenDue()) << c.what;
        std::array<int, 2> score{30, 30};
        score[0] += c.golden[0];
        score[1] += c.golden[1];
        // A raid without points leaves 30-30, and the side that did not raid wins.
        tieBreak.raidOver(score);
        EXPECT_EQ(tieBreak.winner(), c.winner) << c.what;
        EXPECT_EQ(tieBreak.wonHow(), MatchWon::OnGoldenRaid) << c.what;
        // Where team A has won, this board would put B ahead by ten, so it shows that the winner
        // is fixed once decided.
        tieBreak.raidOver({30, 40});
        EXPECT_EQ(tieBreak.winner(), c.winner) << c.what << ": a raid after it changes nothing";
    }
}

}  // namespace
}  // namespace kr::test
