#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "match/PlayerInScore.h"
#include "match/PlayerSelection.h"
#include "match/Score.h"
#include "match/Timer.h"
#include "platform/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/MenuScene.h"
#include "selfplay/Autoplay.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/match/MatchSetUp.h"

namespace kr::test {
namespace {

// The end of a half in the real match scene: however it comes (the clock,
// an all-out, both at once), it comes once, and nothing is played after it.
class HalfEndTest : public MatchFixture {
protected:
    ScriptedInput player{engine};
    int firstHalfEnds = 0;
    int matchEnds = 0;

    void start(int half, int toss = 0) {
        saveSetUp(engine.settings(), 0, 1, toss);
        engine.settings().setInt("Fresh Game", 1);
        engine.settings().setInt("GameHalfIndex", half);
        loadMatch(60);
        frames(2);
        GameManager& gm = component<GameManager>();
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
    void tap(const char* name) {
        const Vector2 at = object(name)
                               .getComponent<UiRect>()
                               ->rectIn(CanvasSpace::forScreen(engine.screen()))
                               .center();
        player.tap(at).idle(2).runAll();
    }
    // A celebration for team A, with team B's seventh player just out.
    void celebrateAnAllOut() {
        component<PlayerSelection>().playerInScoreB->UnActivePlayer(7);
        turns().Replay(0);
        turns().PlayVideo();
    }
};

TEST_F(HalfEndTest, ClockRunningOutDuringAnAllOutCelebrationEndsTheFirstHalfOnce) {
    start(0);
    celebrateAnAllOut();
    runClockOut();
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
    EXPECT_EQ(stored("GameHalfIndex"), 0);
}

TEST_F(HalfEndTest, AnAllOutEndsTheHalfAndTheClockRunningOutLaterEndsNothing) {
    start(0);
    celebrateAnAllOut();
    seconds(8);  // the celebration ends and the all-out check ends the half
    ASSERT_EQ(firstHalfEnds, 1);
    clock().isTimerStart = true;  // even a clock set going again
    runClockOut();
    seconds(2);
    EXPECT_EQ(firstHalfEnds, 1);
    EXPECT_EQ(matchEnds, 0);
}

TEST_F(HalfEndTest, TheHalfTimeLineIncludesTheLastRaidsAllOutPoint) {
    start(0);
    int boardAtHalfTime = -1;
    component<GameManager>().firstHalf.add(
        [&] { boardAtHalfTime = std::stoi(score("Team A").scoreT->text()); });
    celebrateAnAllOut();
    seconds(8);
    EXPECT_EQ(boardAtHalfTime, 1);
    EXPECT_EQ(score("Team A").scoreT->text(), "1");
}

// Half time says the players who went out come back, and they do.
TEST_F(HalfEndTest, HalfTimeSaysBothTeamsComeBackWithAllSevenAndTheyDo) {
    start(0);
    for (Ref<PlayerInScore> tally : {turns().playerInScoreA, turns().playerInScoreB})
        tally->UnActivePlayer(3);
    object("Player 2").setActive(false);
    object("Enemy 5").setActive(false);
    runClockOut();
    seconds(5);
    ASSERT_TRUE(object(kHalfTimePanel).activeInHierarchy());
    EXPECT_EQ(object((std::string(kHalfTimePanel) + " Line").c_str()).getComponent<Text>()->text(),
              kHalfTimeLine);

    tap(kHalfTimeNextButton);
    frames(2);
    ASSERT_EQ(component<GameManager>().halfTitle->text(), "2nd Half");
    EXPECT_EQ(turns().playerInScoreA->outPlayerCount, 0);
    EXPECT_EQ(turns().playerInScoreB->outPlayerCount, 0);
    for (int slot = 1; slot <= 7; ++slot)
        for (const char* side : {"Player ", "Enemy "})
            EXPECT_TRUE(object((side + std::to_string(slot)).c_str()).activeSelf()) << side << slot;
}

TEST_F(HalfEndTest, TimeOverTakesTheGoControlsAwayAtOnce) {
    for (const int toss : {0, 1}) {
        SCOPED_TRACE(toss ? "defence screen" : "raid choice");
        start(0, toss);
        const char* go = toss ? "Go Defend" : "Go Raid";
        ASSERT_TRUE(object(go).getComponent<Button>()->clickable());
        runClockOut();
        frames(5);
        EXPECT_FALSE(object(go).getComponent<Button>()->clickable());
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

TEST_F(HalfEndTest, TheSecondHalfsBoardShowsTheMatchScoreBesideTheHalfsOwn) {
    engine.settings().setInt("AtotalScore", 5);
    engine.settings().setInt("BtotalScore", 3);
    start(1);
    GameObject& totalA = object("Team A Score Match Total");
    ASSERT_TRUE(totalA.activeInHierarchy());
    EXPECT_EQ(totalA.getComponent<Text>()->text(), "match 5");
    EXPECT_EQ(object("Team B Score Match Total").getComponent<Text>()->text(), "match 3");

    score("Team A").Raid(2);
    frames(1);
    EXPECT_EQ(totalA.getComponent<Text>()->text(), "match 5") << "it waits for the board";
    score("Team A").UpdateScore();
    frames(1);
    EXPECT_EQ(totalA.getComponent<Text>()->text(), "match 7");
}

TEST_F(HalfEndTest, TheFirstHalfsBoardShowsTheHalfAlone) {
    start(0);
    EXPECT_FALSE(object("Team A Score Match Total").activeInHierarchy());
    EXPECT_FALSE(object("Team B Score Match Total").activeInHierarchy());
}

// Whole matches played by the scripted player: each half ends once, its
// score stands from its end on, and the match reaches its end screen once.
class WholeMatchEnds : public MatchFixture, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(WholeMatchEnds, EachHalfEndsOnceAndNothingScoresAfterIt) {
    engine.random().setSeed(GetParam());
    saveSetUp(engine.settings(), 0, 1, static_cast<int>(GetParam() % 2));
    engine.settings().setInt("Fresh Game", 1);
    int firstHalfEnds = 0, matchEnds = 0, secondHalfLoads = 0, endScreens = 0;
    std::vector<int> atEnd;  // both totals when each half ended
    engine.scenes().sceneLoaded.add([&](Scene& s) {
        if (s.index() != kMatchScene) return;
        if (engine.settings().getInt("GameHalfIndex") == 1) ++secondHalfLoads;
        s.createObject("Scripted Player").addComponent<Autoplay>();
        GameManager& gm = *s.findComponent<GameManager>();
        auto totals = [&s] {
            return std::vector<int>{s.find("Team A Score")->getComponent<Score>()->totalScore,
                                    s.find("Team B Score")->getComponent<Score>()->totalScore};
        };
        gm.firstHalf.add([&, totals] {
            ++firstHalfEnds;
            atEnd = totals();
        });
        gm.gameOver.add([&, totals] {
            ++matchEnds;
            atEnd = totals();
        });
    });
    loadMatch(30);
    bool endShown = false;
    // Two halves of 30 s of play, with the cards and celebrations between
    // raids and the half-time panel; a few seconds on the end screen.
    int endFrames = 0;
    for (int frame = 0; frame < 60 * 240 && !engine.hasQuit() && endFrames < 180; ++frame) {
        frames(1);
        const bool shown = object(kEndScreen).activeSelf();
        if (shown && !endShown) ++endScreens;
        endShown = shown;
        if (shown) ++endFrames;
        const bool over = object(kHalfTimePanel).activeSelf() || shown;
        if (!over) continue;
        Score& a = *object("Team A Score").getComponent<Score>();
        Score& b = *object("Team B Score").getComponent<Score>();
        ASSERT_EQ((std::vector<int>{a.totalScore, b.totalScore}), atEnd) << "frame " << frame;
    }
    EXPECT_EQ(firstHalfEnds, 1);
    EXPECT_EQ(secondHalfLoads, 1);
    EXPECT_EQ(matchEnds, 1);
    EXPECT_EQ(endScreens, 1);
    EXPECT_TRUE(endShown) << "the match stays on its end screen";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatchEnds, ::testing::Values(1, 2, 3, 4, 5, 6));

class EndScreenTest : public HalfEndTest {
protected:
    void reachTheEndScreen() {
        start(1);
        component<GameManager>().SecondHalf();
        seconds(4);
        ASSERT_TRUE(object(kEndScreen).activeSelf());
    }
};

// The end screen's card stands under the scoreboard: the score and the
// half stay in view.
TEST_F(EndScreenTest, ItsCardLeavesTheBoardInView) {
    reachTheEndScreen();
    const CanvasSpace canvas = CanvasSpace::forScreen(engine.screen());
    const Rect card = object("End Screen Card").getComponent<UiRect>()->rectIn(canvas);
    for (const char* board : {"Half Title", "Team A Score Number", "Match Clock"}) {
        const Rect r = object(board).getComponent<UiRect>()->rectIn(canvas);
        EXPECT_GE(card.y, r.y + r.height) << board;
    }
    EXPECT_LE(card.y + card.height, canvas.height) << "and the card stays on the screen";
}

TEST_F(EndScreenTest, ItsColumnsCarryTheTeamsNames) {
    reachTheEndScreen();
    EXPECT_EQ(object("End A Name").getComponent<Text>()->text(), "Monsoon Mongoose");
    EXPECT_EQ(object("End B Name").getComponent<Text>()->text(), "Saffron Stallions");
}

// The frame the end screen appears in is the first a player sees of it, and
// may take his tap on Quit: the match's totals and the result are on it.
TEST_F(EndScreenTest, ItShowsTheMatchsTotalsFromTheFrameItAppears) {
    engine.settings().setInt("AtotalScore", 4);
    engine.settings().setInt("Araid", 4);
    start(1);
    score("Team B").TacklePoint(6);
    component<GameManager>().SecondHalf();
    for (int frame = 0; frame < 60 * 5 && !object(kEndScreen).activeSelf(); ++frame) frames(1);
    ASSERT_TRUE(object(kEndScreen).activeSelf());
    EXPECT_EQ(object("End A Total").getComponent<Text>()->text(), "4");
    EXPECT_EQ(object("End B Total").getComponent<Text>()->text(), "6");
    EXPECT_EQ(object("End B Tackle").getComponent<Text>()->text(), "6");
    EXPECT_EQ(object("Result").getComponent<Image>()->sprite().name, "Lost");
}

// Where each of the end screen's controls leads: every way on leaves the
// half flag 0 and the stored first half zeroed.
struct WayOn {
    const char* name;
    const char* button;
    int sceneAfter;  // -1: the game quit
};

void PrintTo(const WayOn& w, std::ostream* os) {
    *os << w.name;
}

class EndScreenWayOn : public EndScreenTest, public ::testing::WithParamInterface<WayOn> {};

TEST_P(EndScreenWayOn, LeadsOnWithTheMatchLeftBehind) {
    engine.settings().setInt("AtotalScore", 4);
    reachTheEndScreen();
    tap(GetParam().button);
    EXPECT_EQ(stored("GameHalfIndex"), 0);
    EXPECT_TRUE(storedScoresAre(0));
    if (GetParam().sceneAfter < 0) {
        EXPECT_TRUE(engine.hasQuit());
        return;
    }
    ASSERT_FALSE(engine.hasQuit());
    EXPECT_EQ(scene().index(), GetParam().sceneAfter);
    if (GetParam().sceneAfter == kMatchScene) {
        EXPECT_EQ(component<GameManager>().halfTitle->text(), "1st Half");
        EXPECT_FALSE(object(kEndScreen).activeSelf());
    }
    if (GetParam().sceneAfter == kMenuScene) {
        // Back from a match the menu opens on the teams, not the start
        // video, and nothing hands over to them again later.
        EXPECT_TRUE(object(menu::kTeamsPage).activeInHierarchy());
        EXPECT_FALSE(object(menu::kStartVideoPage).activeInHierarchy());
        tap(menu::kHowToPlay);
        seconds(20);  // longer than the start video
        EXPECT_TRUE(object(menu::kHowToPlayPage).activeInHierarchy());
        EXPECT_FALSE(object(menu::kTeamsPage).activeInHierarchy());
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, EndScreenWayOn,
                         ::testing::Values(WayOn{"NextMatch", kNextMatchButton, kMenuScene},
                                           WayOn{"PlayAgain", kPlayAgainButton, kMatchScene},
                                           WayOn{"Home", kHomeButton, kMenuScene},
                                           WayOn{"Quit", kQuitButton, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kr::test
