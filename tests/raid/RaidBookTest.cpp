/*
 * Feeds a RaidBook hand-written notes and checks the RaidRecord it gives its raidOver listeners as
 * each raid closes. A raid runs from Began to Ended, or to HalfOver if the half stops first; notes
 * in between fill the open record, and the fixture collects closed ones in told. The book also
 * reads the running score from two Score components and, in the second half, from stored totals,
 * so tests set those before closing the raid. The last test needs no scene and asks a bare record
 * whom the umpire signals for.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "match/Score.h"
#include "platform/store/SettingsStore.h"
#include "raid/RaidBook.h"
#include "tests/platform/EngineFixture.h"

namespace kr::test {
namespace {

using namespace raidnote;
constexpr TeamSide kA = TeamSide::TeamA;
constexpr TeamSide kB = TeamSide::TeamB;

// The book alone, with the two scores it reads the match's score from.
class RaidBookTest : public EngineTest {
protected:
    // The scene owns these; the callback given to load fills them in, so they are good only while
    // that scene lives.
    RaidBook* book = nullptr;
    Score *scoreA = nullptr, *scoreB = nullptr;
    std::vector<RaidRecord> told;

    void SetUp() override {
        load([this](Scene& s) {
            book = &s.createObject("Book").addComponent<RaidBook>();
            scoreA = &s.createObject("A").addComponent<Score>();
            scoreB = &s.createObject("B").addComponent<Score>();
            book->scoreA = *scoreA;
            book->scoreB = *scoreB;
            book->raidOver.add([this](const RaidRecord& r) { told.push_back(r); });
        });
    }
    void tell(const std::vector<RaidNote>& notes) {
        for (const RaidNote& n : notes) book->note(n);
    }
    SettingsStore& settings() { return scene().services().settings(); }
};

TEST_F(RaidBookTest, ARaidsNotesMakeItsRecordHandedOverOnceAsItEnds) {
    tell({Touched{4}, Reached{RaidLine::Point}});  // before any raid: nobody's
    tell({Began{kA, 2, 6, 1, false}, Touched{5}, Reached{RaidLine::Bonus}, Reached{RaidLine::Point},
          Touched{1}, Out{kB, {1, 5}}, Scored{kA, Kind::Touch, 2}, Scored{kA, Kind::Bonus, 1},
          SuperTackle{}, TimeUp{}});
    EXPECT_TRUE(told.empty()) << "nothing is handed over while the raid is on";
    // Touched{6} falls between the two ends, with no raid on, so the second record has an empty
    // touched list.
    tell({Ended{kA, 0}, Touched{6}, Ended{kA, 0}});
    ASSERT_EQ(told.size(), 2u) << "the second end is a raid of its own, with nothing in it";
    const RaidRecord& r = told[0];
    EXPECT_EQ(r.raiding, kA);
    EXPECT_EQ(r.raiderSlot, 2);
    EXPECT_EQ(r.defendersAtStart, 6);
    EXPECT_EQ(r.emptyBefore, 1);
    // The 1 in Began comes out as emptyBefore and the 0 in Ended as emptyAfter; the latter is also
    // what emptyRaidsOf answers for that side afterwards.
    EXPECT_EQ(r.emptyAfter, 0);
    EXPECT_EQ(r.touched, (std::vector<int>{5, 1}));
    EXPECT_EQ(r.line, RaidLine::Bonus) << "the farthest line stays, whatever came after";
    EXPECT_EQ(r.out[1], (std::vector<int>{1, 5}));
    EXPECT_EQ(r.points[0].total(), 3);
    EXPECT_TRUE(r.superTackle && r.timeUp);
    EXPECT_FALSE(r.held);
    EXPECT_TRUE(told[1].touched.empty());
    EXPECT_EQ(book->emptyRaidsOf(kA), 0);
    tell({Began{kB, 0, 7, 1, false}, Ended{kB, 2}});
    EXPECT_EQ(book->emptyRaidsOf(kB), 2) << "each side keeps its own";
    EXPECT_EQ(book->emptyRaidsOf(kA), 0);
}

TEST_F(RaidBookTest, HoldsNameEachDefenderOnce) {
    // A slot of -1 names no defender and the second 3 is a repeat, so four holds leave {3, 4}, in
    // the order first named.
    tell({Began{kB, 0, 7, 0, false}, Held{3}, Held{-1}, Held{3}, Held{4}, Ended{kB, 0}});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].held);
    EXPECT_EQ(told[0].heldBy, (std::vector<int>{3, 4}));
}

// The all-out point goes to the other side; with both out, to team B.
TEST_F(RaidBookTest, AnAllOutGivesTheOtherSideItsPoint) {
    // recorded is the side the record names as all out. Team A replaces team B there but is not
    // replaced by it, and however many notes come, one point is given.
    struct Case {
        const char* what;
        std::vector<TeamSide> out;
        TeamSide recorded;
        int pointA, pointB;
    } const cases[] = {
        {"team A out", {kA}, kA, 0, 1},
        {"team B out", {kB}, kB, 1, 0},
        {"team B, then team A", {kB, kA}, kA, 0, 1},
        {"team A, then team B", {kA, kB}, kA, 0, 1},
        {"team A, told twice", {kA, kA}, kA, 0, 1},
    };
    for (const Case& c : cases) {
        told.clear();
        tell({Began{kA, 0, 7, 0, false}});
        for (TeamSide side : c.out) tell({AllOut{side, {}}});
        tell({Ended{kA, 0}});
        ASSERT_EQ(told.size(), 1u) << c.what;
        EXPECT_EQ(told[0].allOut, c.recorded) << c.what;
        EXPECT_EQ(told[0].points[0].allOut, c.pointA) << c.what;
        EXPECT_EQ(told[0].points[1].allOut, c.pointB) << c.what;
        // Neither Score component is changed in this test, so the book itself adds the point to
        // the record's score. It does not build up over the cases: team B has 1 each time, not 1,
        // 2, 3.
        EXPECT_EQ(told[0].score[0], c.pointA) << c.what << ": the point is due";
        EXPECT_EQ(told[0].score[1], c.pointB) << c.what;
    }
}

TEST_F(RaidBookTest, TheScoreAfterARaidIsTheMatchsBothHalvesTogether) {
    // The stored totals count only once GameHalfIndex is 1: the first raid reports 3 and 5 as they
    // stand, the second 9 + 3 = 12 and 4 + 5 = 9.
    settings().setInt("AtotalScore", 9);
    settings().setInt("BtotalScore", 4);
    scoreA->totalScore = 3;
    scoreB->totalScore = 5;
    tell({Began{kA, 0, 7, 0, false}, Ended{kA, 1}});
    settings().setInt("GameHalfIndex", 1);
    tell({Began{kA, 0, 7, 0, false}, Ended{kA, 1}});
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].score, (std::array<int, 2>{3, 5})) << "the first half's own";
    EXPECT_EQ(told[1].half, 1);
    EXPECT_EQ(told[1].score, (std::array<int, 2>{12, 9}));
}

// At the half's end the all-out check has already scored its point.
TEST_F(RaidBookTest, TheHalfsEndClosesARaidStillOn) {
    book->HalfOver();
    EXPECT_TRUE(told.empty()) << "no raid on, nothing to hand over";
    tell({Began{kA, 0, 7, 2, true}, Touched{3}});
    book->HalfOver();
    EXPECT_EQ(book->emptyRaidsOf(kA), 2) << "a raid cut short leaves the count as it was";
    tell({Began{kA, 0, 1, 0, false}, Held{2}, AllOut{kA, {}}});
    // Must be set before HalfOver, which takes the score as it stands. Adding the all-out point on
    // top, as happens when a raid closes with Ended, would give 3 instead of 2.
    scoreB->totalScore = 2;  // the tackle and the all-out point
    book->HalfOver();
    book->HalfOver();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[0].unfinished) << "the raider was still across";
    EXPECT_EQ(told[0].touched, (std::vector<int>{3}));
    EXPECT_FALSE(told[1].unfinished) << "a hold decides its raid as it lands";
    EXPECT_EQ(told[1].score[1], 2);
    EXPECT_FALSE(book->open());
}

TEST(RaidRecord, TheUmpireSignalsForWhoeverTheRaidsEndFavours) {
    // The rule is not the same for both sides: with no line reached, a held team B raider brings a
    // signal for team A, while a held team A raider brings none (std::nullopt).
    struct Case {
        const char* what;
        TeamSide raiding;
        bool held;
        RaidLine line;
        std::optional<TeamSide> signal;
    } const cases[] = {
        {"the player home from the point line", kA, false, RaidLine::Point, kA},
        {"the player home from the bonus line", kA, false, RaidLine::Bonus, kA},
        {"the player home short of the lines", kA, false, RaidLine::None, std::nullopt},
        {"the player held past the point line", kA, true, RaidLine::Point, kB},
        {"the player held short of it", kA, true, RaidLine::None, std::nullopt},
        {"the computer held anywhere", kB, true, RaidLine::None, kA},
        {"the computer home from the point line", kB, false, RaidLine::Point, kB},
        {"the computer home short of it", kB, false, RaidLine::None, std::nullopt},
    };
    for (const Case& c : cases) {
        RaidRecord r;
        r.raiding = c.raiding;
        r.held = c.held;
        r.line = c.line;
        EXPECT_EQ(r.signalledFor(), c.signal) << c.what;
    }
}

}  // namespace
}  // namespace kr::test
