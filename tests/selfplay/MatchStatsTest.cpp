/*
 * Runs a table of raid records through MatchStats, one new component for each, and compares the
 * counts with those the row expects. The components all share one total, which is checked after
 * the scene is unloaded, so that total must be declared outside the scene and the unload must come
 * before the last check.
 */
#include <gtest/gtest.h>

#include "selfplay/MatchStats.h"
#include "tests/platform/EngineFixture.h"

namespace kr::test {
namespace {

using MatchStatsTest = EngineTest;

// What one raid's record adds to the counts: a raid the half cut short
// keeps its touches and its lines, a finished one counts how it ended.
TEST_F(MatchStatsTest, EachRaidsRecordCountsOnce) {
    // fill changes only what matters to the row in a default record; its lambdas capture nothing,
    // so they convert to plain function pointers.
    struct Case {
        const char* what;
        void (*fill)(RaidRecord&);
        MatchStats::Counts expected;
    };
    // Takes the counts by position to keep a row short. The raids of each side are not among them
    // and are checked separately in the loop.
    auto counts = [](int touches, int bonuses, int empty, int tackles, int allOuts, int doOrDie,
                     int superRaids, int superTackles) {
        MatchStats::Counts c;
        c.touches = touches, c.bonuses = bonuses, c.emptyRaids = empty, c.tackles = tackles;
        c.allOuts = allOuts, c.doOrDieOuts = doOrDie, c.superRaids = superRaids;
        c.superTackles = superTackles;
        return c;
    };
    // The two do-or-die rows differ by side: the player's counts as a do-or-die out, the
    // computer's as an empty raid.
    const Case cases[] = {
        {"home from the bonus line, however often he crossed it",
         [](RaidRecord& r) { r.line = RaidLine::Bonus; }, counts(0, 1, 0, 0, 0, 0, 0, 0)},
        {"home with nothing", [](RaidRecord&) {}, counts(0, 0, 1, 0, 0, 0, 0, 0)},
        {"three touches home, the last defender out",
         [](RaidRecord& r) {
             r.touched = {1, 2, 3}, r.superRaid = true;
             r.allOut = TeamSide::TeamB;
         },
         counts(3, 0, 0, 0, 1, 0, 1, 0)},
        {"held by few", [](RaidRecord& r) { r.touched = {4}, r.held = r.superTackle = true; },
         counts(1, 0, 0, 1, 0, 0, 0, 1)},
        {"the player's do-or-die raid short of the lines",
         [](RaidRecord& r) { r.doOrDie = true, r.touched = {2}; }, counts(1, 0, 0, 0, 0, 1, 0, 0)},
        {"the computer's do-or-die raid, told as its third empty",
         [](RaidRecord& r) { r.doOrDie = true, r.raiding = TeamSide::TeamB; },
         counts(0, 0, 1, 0, 0, 0, 0, 0)},
        {"cut short by the half after a touch past the bonus line",
         [](RaidRecord& r) { r.touched = {5}, r.line = RaidLine::Bonus, r.unfinished = true; },
         counts(1, 1, 0, 0, 0, 0, 0, 0)},
    };
    MatchStatsTotal total;
    int touches = 0;
    GameObject& owner = *load([](Scene& s) { s.createObject("Stats"); }).find("Stats");
    for (const Case& c : cases) {
        touches += c.expected.touches;
        // A new component for each row keeps one raid's counts out of the next row's comparison.
        auto& stats = owner.addComponent<MatchStats>(total);
        RaidRecord raid;
        c.fill(raid);
        stats.count(raid);
        const MatchStats::Counts& got = stats.counts();
        EXPECT_EQ(eventsJson(got), eventsJson(c.expected)) << c.what;
        // Only a finished raid enters a side's total, so the row cut short expects 0 although its
        // touch and bonus count.
        EXPECT_EQ(got.raidsA.total + got.raidsB.total, raid.unfinished ? 0 : 1) << c.what;
    }
    // Each half's counts go into the match's total as its scene goes, while
    // `total` is still alive.
    engine_.scenes().unload();
    // The rows' touches add up to 3 + 1 + 1 + 1 = 6, the unfinished raid's included.
    EXPECT_EQ(total.counts.touches, touches);
}

}  // namespace
}  // namespace kr::test
