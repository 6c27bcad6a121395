/*
 * Checks two score displays on small scenes built for the purpose: the row of icons that shows who
 * is out, and the end screen that sums both halves. The scenes are registered under index 9 by a
 * lambda, which runs inside loadNow() and fills in the pointers that the test reads afterwards.
 * The end screen takes its first-half points from the settings and its second-half points from
 * live Score components, so the settings are written before the load.
 */
#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "match/EndScreenController.h"
#include "match/PlayerInScore.h"
#include "match/Score.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

class TallyTest : public MatchFixture {
protected:
    PlayerInScore* tally = nullptr;
    int allOutCalls = 0;

    void SetUp() override {
        engine.scenes().registerScene(9, "Tally", [this](Scene& s) {
            tally = &s.createObject("Team B Tally").addComponent<PlayerInScore>();
            // Order matters: the first sprite stands for a player in, the second for one out, and
            // icons() tells them apart by these names.
            tally->playerMode = {Sprite{"In"}, Sprite{"Out"}};
            for (int i = 0; i < 7; ++i)
                tally->players.push_back(
                    s.createObject("Icon " + std::to_string(i)).addComponent<Image>());
            tally->allOut.add([this] { ++allOutCalls; });
        });
        engine.scenes().loadNow(9);
        frames(1);
    }
    std::string icons() const {
        std::string s;
        // Anything but the "Out" sprite reads as 'o', so an icon with no sprite set would pass for
        // a player in.
        for (const auto& icon : tally->players) s += icon->sprite().name == "Out" ? 'x' : 'o';
        return s;
    }
};

TEST_F(TallyTest, StartsWithEveryIconInPlay) {
    EXPECT_EQ(icons(), "ooooooo");
    EXPECT_EQ(PlayerInScore::instance, tally);
}

TEST_F(TallyTest, MarksIconsInSlotOrderAndRaisesAllOutAtSeven) {
    tally->UnActivePlayer(4);
    // The argument is how many more go out, not a slot: 4 and then 1 make five, and the 2 below
    // brings the seventh and the all-out.
    tally->UnActivePlayer(1);
    EXPECT_EQ(icons(), "xxxxxoo");
    EXPECT_EQ(tally->outPlayerCount, 5);
    EXPECT_EQ(allOutCalls, 0);
    tally->UnActivePlayer(2);
    EXPECT_EQ(icons(), "xxxxxxx");
    EXPECT_EQ(tally->outPlayerCount, 7);
    EXPECT_EQ(allOutCalls, 1);
}

// A raid names who went out: their icons turn, whatever their places. One
// named again, being out already, gives way to the first still in, so the
// count and the all-out come as they would by counting.
TEST_F(TallyTest, NamedPlayersTurnTheirOwnIconsAndCountAsManyOut) {
    const int touched[] = {4, 6};
    tally->PutOut(touched);
    EXPECT_EQ(icons(), "ooooxox");
    const int again[] = {6, 1};
    // Slots count from 0. Slot 6 is out already, so its turn passes to slot 0, the first still in,
    // while slot 1 turns itself: two more out, four in all.
    tally->PutOut(again);
    EXPECT_EQ(icons(), "xxooxox");
    EXPECT_EQ(tally->outPlayerCount, 4);
    tally->UnActivePlayer(2);
    EXPECT_EQ(icons(), "xxxxxox") << "the counting callers take the first still in";
    EXPECT_EQ(allOutCalls, 0);
    // Slot 5 is the last one in after the counted pair took slots 2 and 3, so naming it makes
    // seven and raises the all-out.
    const int last[] = {5};
    tally->PutOut(last);
    EXPECT_EQ(tally->outPlayerCount, 7);
    EXPECT_EQ(allOutCalls, 1);
    PlayerInScore::RESETPLAYERINSCORE();
    tally->PutOut(last);
    EXPECT_EQ(icons(), "oooooxo") << "a reset clears who was out too";
}

TEST_F(TallyTest, EveryCallAfterAllOutRaisesAgainWithoutCounting) {
    tally->UnActivePlayer(7);
    // The count stays at 7 here, yet the event is raised a second time, so a listener must bear
    // being called more than once.
    tally->UnActivePlayer(1);
    EXPECT_EQ(tally->outPlayerCount, 7);
    EXPECT_EQ(allOutCalls, 2);
}

TEST_F(TallyTest, IconsBeyondTheSeventhAreSkipped) {
    tally->UnActivePlayer(5);
    // 5 + 3 gives a count of 8 with seven icons to turn. The count is not clamped when a single
    // call passes seven, and the all-out is still raised once.
    tally->UnActivePlayer(3);
    EXPECT_EQ(icons(), "xxxxxxx");
    EXPECT_EQ(tally->outPlayerCount, 8);
    EXPECT_EQ(allOutCalls, 1);
}

TEST_F(TallyTest, NoneOutChangesNothing) {
    tally->UnActivePlayer(3);
    tally->UnActivePlayer(0);
    EXPECT_EQ(icons(), "xxxoooo");
    EXPECT_EQ(allOutCalls, 0);
}

TEST_F(TallyTest, ResetBringsEveryIconBack) {
    tally->UnActivePlayer(6);
    PlayerInScore::RESETPLAYERINSCORE();
    EXPECT_EQ(icons(), "ooooooo");
    EXPECT_EQ(tally->outPlayerCount, 0);
}

// One match as the end screen sees it: stored points are from the first half, live ones from the
// second, and the result is team A's. In the first case A has 10 + 3 = 13 against 6 + 8 = 14, so
// "Lost". storedA has to be at least 1, as the test books one of those points as a tackle.
struct EndCase {
    const char* name;
    int storedA, storedB, liveA, liveB;
    const char* result;
    // The side a tie-break gave the match to (a golden raid lost with the
    // board level), if one did.
    std::optional<TeamSide> tieBreakWinner = std::nullopt;
};

// gtest finds this by argument-dependent lookup and prints the case's name in a failure, not the
// bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class EndScreenTest : public MatchFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndScreenTest, AddsTheFirstHalfBackAndNamesTheResult) {
    const EndCase& c = GetParam();
    engine.settings().setInt("AtotalScore", c.storedA);
    // The stored total is split so that the columns can be told apart: A's is raid points plus one
    // tackle point, B's is all-out points alone. With storedA 10 and liveA 3 the raid text must
    // read 9 + 3 = 12.
    engine.settings().setInt("Araid", c.storedA - 1);
    engine.settings().setInt("AtacklePoint", 1);
    engine.settings().setInt("BtotalScore", c.storedB);
    engine.settings().setInt("Ballout", c.storedB);
    EndScreenController* end = nullptr;
    int filled = 0;
    engine.scenes().registerScene(9, "End", [&](Scene& s) {
        auto& a = s.createObject("A").addComponent<Score>();
        auto& b = s.createObject("B").addComponent<Score>();
        a.Raid(c.liveA);
        b.TacklePoint(c.liveB);
        GameObject& screen = s.createObject("End Screen");
        // Switched off before the controller is added, so the frame after the load must not start
        // it; the test turns the screen on later and expects a single fill.
        screen.setActive(false);
        end = &screen.addComponent<EndScreenController>();
        end->teamA = a;
        end->teamB = b;
        end->result = s.createObject("Result", &screen).addComponent<Image>();
        // The order is won, lost, draw, from team A's side.
        end->results = {Sprite{"Won"}, Sprite{"Lost"}, Sprite{"Draw"}};
        Ref<Text>* texts[] = {&end->totalScoreTA,  &end->raidScoreTA,  &end->tackleScoreTA,
                              &end->allOutScoreTA, &end->totalScoreTB, &end->raidScoreTB,
                              &end->tackleScoreTB, &end->allOutScoreTB};
        for (Ref<Text>* t : texts) *t = s.createObject("Text", &screen).addComponent<Text>();
        // Left unset in the cases without a tie-break, so these also cover a screen that has no
        // such callback.
        if (c.tieBreakWinner) end->tieBreakWinner = [&c] { return c.tieBreakWinner; };
        end->onStart.add([&] { ++filled; });
    });
    engine.scenes().loadNow(9);
    frames(1);
    EXPECT_EQ(filled, 0) << "filled only when the screen shows";
    engine.scene()->find("End Screen")->setActive(true);
    frames(1);

    EXPECT_EQ(filled, 1);
    EXPECT_EQ(end->totalScoreTA->text(), std::to_string(c.storedA + c.liveA));
    EXPECT_EQ(end->raidScoreTA->text(), std::to_string(c.storedA - 1 + c.liveA));
    EXPECT_EQ(end->tackleScoreTA->text(), "1");
    EXPECT_EQ(end->totalScoreTB->text(), std::to_string(c.storedB + c.liveB));
    EXPECT_EQ(end->tackleScoreTB->text(), std::to_string(c.liveB));
    EXPECT_EQ(end->allOutScoreTB->text(), std::to_string(c.storedB));
    EXPECT_EQ(end->result->sprite().name, c.result);
}

// The last two cases share the score 2 + 9 = 11 to 8 + 3 = 11 and differ in the tie-break winner
// alone, which turns "Draw" into "Lost". The names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndScreenTest,
    ::testing::Values(EndCase{"LostOverTheMatch", 10, 6, 3, 8, "Lost"},
                      EndCase{"WonOverTheMatch", 4, 6, 9, 2, "Won"},
                      EndCase{"DrawThoughSecondHalfWasWon", 2, 8, 9, 3, "Draw"},
                      EndCase{"LevelButTheGoldenRaidWasLost", 2, 8, 9, 3, "Lost", TeamSide::TeamB}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kr::test
