/*
 * Brings a half to its end by the clock, by an all-out or by both, and counts how often the match
 * announces it. start() saves the set-up, loads the match and hooks two counters to the
 * GameManager's events. The tests then shorten the clock or stage a celebration, let time pass and
 * compare the counters with the panels, scores and stored half index.
 */
#include <gtest/gtest.h>

#include "app/GameEngine.h"
#include "match/GameManager.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "match/Score.h"
#include "match/Timer.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "scenes/MatchScene.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

// The end of a half in the real match scene: however it comes (the clock,
// an all-out, both at once), it comes once, and nothing is played after it.
class HalfEndTest : public MatchFixture {
protected:
    ScriptedInput player{engine};
    // start() does not reset these counters, so a test that starts twice would add up both
    // matches.
    int firstHalfEnds = 0;
    int matchEnds = 0;

    // A half of 0 is the first and 1 the second; a toss of 0 leads to the raid choice and 1 to the
    // defence screen. The settings are written before the load so that the match comes up with
    // them.
    void start(int half, int toss = 0) {
        saveSetUp(engine.settings(), 0, 1, toss);
        engine.settings().setInt("Fresh Game", 1);
        engine.settings().setInt("GameHalfIndex", half);
        loadMatch(60);
        frames(2);
        GameManager& gm = component<GameManager>();
        // The GameManager belongs to the loaded scene, so the counters can be hooked up only after
        // the load, and again after each one.
        gm.firstHalf.add([this] { ++firstHalfEnds; });
        gm.gameOver.add([this] { ++matchEnds; });
    }
    Timer& clock() { return component<Timer>(); }
    PlayerSelection& turns() { return component<PlayerSelection>(); }
    Score& score(const char* team) {
        return *object((std::string(team) + " Score").c_str()).getComponent<Score>();
    }
    // The clock runs out within the next few frames.
    void runClockOut() { clock().timerDuration = 0.05f; }
    // Taps the place where the control lies on the canvas and not the control itself, so it is up
    // to the scene whether anything answers.
    void tap(const char* name) {
        const Vector2 at = object(name)
                               .getComponent<UiRect>()
                               ->rectIn(CanvasSpace::forScreen(engine.screen()))
                               .center();
        player.tap(at).idle(2).runAll();
    }
    // A celebration for team A, with team B's seventh player just out.
    void celebrateAnAllOut() {
        // He goes out before the replay starts, so that the all-out is already there to be found
        // when the celebration ends.
        component<PlayerSelection>().playerInScoreB->UnActivePlayer(7);
        turns().Replay(0);
        turns().PlayVideo();
    }
};

TEST_F(HalfEndTest, ClockRunningOutDuringAnAllOutCelebrationEndsTheFirstHalfOnce) {
    start(0);
    celebrateAnAllOut();
    runClockOut();
    // Long enough to outlast the celebration, which is over within 8 seconds in the test of the
    // all-out alone, so a second end would be counted too.
    seconds(12);

    EXPECT_EQ(firstHalfEnds, 1);
    EXPECT_EQ(matchEnds, 0) << "the first half's end is not the match's";
    EXPECT_EQ(stored("GameHalfIndex"), 1);
    EXPECT_TRUE(object(kHalfTimePanel).activeSelf());
    EXPECT_FALSE(object(kEndScreen).activeSelf());
    EXPECT_EQ(score("Team A").allout, 1) << "the all-out came before the clock ran out";
}

TEST_F(HalfEndTest, ClockRunningOutDuringAnAllOutCelebrationOfTheSecondHalfEndsTheMatchOnce) {
    start(1);
    celebrateAnAllOut();
    runClockOut();
    seconds(12);

    EXPECT_EQ(matchEnds, 1);
    EXPECT_EQ(firstHalfEnds, 0);
    EXPECT_TRUE(object(kEndScreen).activeSelf());
    // The index goes back to 0 after the second half, where the first half's end leaves it at 1.
    EXPECT_EQ(stored("GameHalfIndex"), 0);
}

TEST_F(HalfEndTest, AnAllOutEndsTheHalfAndTheClockRunningOutLaterEndsNothing) {
    start(0);
    celebrateAnAllOut();
    seconds(8);  // the celebration ends and the all-out check ends the half
    // The rest means something only if the all-out has already ended the half, so the test stops
    // here otherwise.
    ASSERT_EQ(firstHalfEnds, 1);
    clock().isTimerStart = true;  // even a clock set going again
    runClockOut();
    seconds(2);
    EXPECT_EQ(firstHalfEnds, 1);
    EXPECT_EQ(matchEnds, 0);
}

TEST_F(HalfEndTest, TheHalfTimeLineIncludesTheLastRaidsAllOutPoint) {
    start(0);
    // Stays at -1 if the event never comes, which tells that failure from a board still showing 0.
    int boardAtHalfTime = -1;
    // The board is read inside the event itself. Read only afterwards, a point written too late
    // for the half-time line would go unnoticed.
    component<GameManager>().firstHalf.add(
        [&] { boardAtHalfTime = std::stoi(score("Team A").scoreT->text()); });
    celebrateAnAllOut();
    seconds(8);
    EXPECT_EQ(boardAtHalfTime, 1);
    EXPECT_EQ(score("Team A").scoreT->text(), "1");
}

TEST_F(HalfEndTest, TimeOverTakesTheGoControlsAwayAtOnce) {
    for (const int toss : {0, 1}) {
        SCOPED_TRACE(toss ? "defence screen" : "raid choice");
        start(0, toss);
        const char* go = toss ? "Go Defend" : "Go Raid";
        // Checked before the clock runs out, so that the loss of the control below is a change and
        // not how the screen began.
        ASSERT_TRUE(object(go).getComponent<Button>()->clickable());
        runClockOut();
        frames(5);
        EXPECT_FALSE(object(go).getComponent<Button>()->clickable());
        // The tap is made all the same, to show that a press at that place starts no turn either.
        tap(go);
        EXPECT_FALSE(object("Game Players").activeSelf()) << "no turn starts after time-over";
        EXPECT_FALSE(object("Player Raid").activeSelf());
        EXPECT_FALSE(object("Player Defence").activeSelf());
    }
}

TEST_F(HalfEndTest, TimeOverDuringARaidStopsItWithoutScoring) {
    start(0);
    tap("Go Raid");
    ASSERT_TRUE(object("Player Raid").activeInHierarchy());
    runClockOut();
    seconds(10);
    EXPECT_FALSE(object("Player Raid").activeInHierarchy());
    EXPECT_FALSE(object("Raid Display").activeSelf()) << "the raid's stick goes with the court";
    EXPECT_EQ(score("Team A").totalScore + score("Team B").totalScore, 0);
    EXPECT_EQ(firstHalfEnds, 1);
}

}  // namespace
}  // namespace kr::test
