/*
 * Runs the match scene frame by frame and checks how GameManager starts, ends, pauses and leaves a
 * match. Stored settings carry the state between scenes, so a test writes "Fresh Game",
 * "GameHalfIndex" and the scores before loading, and the start step reads them on the first frame.
 * Hooks and object states then show which path was taken. The table-driven tests share one body
 * per behaviour, with the expected outcome held in each case. Panel checks let game time pass,
 * because a half's panel appears only after a delay.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/GameManager.h"
#include "match/Timer.h"
#include "scenes/match/MatchScene.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

class GameManagerTest : public MatchFixture {
protected:
    // Names of the start hooks in the order they fired; comparing the whole list also catches an
    // extra or repeated hook.
    std::vector<std::string> raised;

    // Loads the match scene, records the start hooks and marks the title so
    // a test can see whether the start step wrote it.
    GameManager& startMatch() {
        // The order matters: the hooks need a loaded manager to attach to, and they must be
        // attached before the first frame, which runs the start step.
        loadMatch();
        GameManager& gm = component<GameManager>();
        gm.onFreshStart.add([this] { raised.push_back("fresh"); });
        gm.onNewGame.add([this] { raised.push_back("new"); });
        gm.onEnningStart.add([this] { raised.push_back("second"); });
        gm.halfTitle->setText("untouched");
        frames(1);
        return gm;
    }
};

// One combination of stored flags and what the start step should make of it. A title of
// "untouched" means the step wrote none, and empty hooks mean it raised none.
struct StartCase {
    const char* name;
    int freshGame;
    int halfIndex;
    std::vector<std::string> hooks;
    const char* title;
    bool scoresZeroed;
    // "Fresh Game" after the start: a first run turns 0 into 1, while an unknown value such as 2
    // stays as it was.
    int freshAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class GameManagerStart : public GameManagerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GameManagerStart, DecidesBetweenFirstRunNewMatchAndSecondHalf) {
    const StartCase& c = GetParam();
    engine.settings().setInt("Fresh Game", c.freshGame);
    engine.settings().setInt("GameHalfIndex", c.halfIndex);
    // Any nonzero score will do: it lets zeroed scores be told from scores left alone.
    setStoredScores(4);

    GameManager& gm = startMatch();

    EXPECT_EQ(raised, c.hooks);
    EXPECT_EQ(gm.halfTitle->text(), c.title);
    EXPECT_TRUE(storedScoresAre(c.scoresZeroed ? 0 : 4));
    EXPECT_EQ(stored("Fresh Game"), c.freshAfter);
    EXPECT_EQ(GameManager::instance, &gm);
}

// The first-run flag outranks the half flag: 0 with half 1 still raises "fresh". With the flag at
// 1, half 0 zeroes the stored 4s and half 1 keeps them for the second half. Values outside 0 and 1
// do nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerStart,
    ::testing::Values(
        StartCase{"FirstRunEver", 0, 0, {"fresh"}, "untouched", false, 1},
        StartCase{"FirstRunEverEvenWithHalfFlagSet", 0, 1, {"fresh"}, "untouched", false, 1},
        StartCase{"NewMatch", 1, 0, {"new"}, "1st Half", true, 1},
        StartCase{"SecondHalf", 1, 1, {"second"}, "2nd Half", false, 1},
        StartCase{"UnknownHalfFlag", 1, 5, {}, "untouched", false, 1},
        StartCase{"UnknownFreshFlag", 2, 0, {}, "untouched", false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, FirstRunThenNextStartIsANewMatch) {
    startMatch();
    EXPECT_EQ(raised, std::vector<std::string>{"fresh"});
    raised.clear();
    // The scene's own title reads right even though the first run set none.
    engine.scenes().loadNow(kMatchScene);
    frames(1);
    EXPECT_EQ(component<GameManager>().halfTitle->text(), "1st Half");
}

struct HalfEndCase {
    const char* name;
    std::function<void(GameManager&)> end;
    const char* panel;
    int halfFlag;
    // A pointer to member, so that one test body can subscribe to either firstHalf or gameOver on
    // the manager it has just loaded.
    Hook<> GameManager::*hook;
};

void PrintTo(const HalfEndCase& c, std::ostream* os) {
    *os << c.name;
}

class GameManagerHalfEnd : public GameManagerTest,
                           public ::testing::WithParamInterface<HalfEndCase> {};

TEST_P(GameManagerHalfEnd, StopsClockHidesCourtWritesFlagThenShowsPanelAfterDelay) {
    const HalfEndCase& c = GetParam();
    engine.settings().setInt("Fresh Game", 1);
    // Stores the opposite of the expected flag, so the later check passes only if ending the half
    // wrote it: the first half starts from 0 and must leave 1.
    engine.settings().setInt("GameHalfIndex", 1 - c.halfFlag);
    GameManager& gm = startMatch();
    int hookCalls = 0;
    (gm.*c.hook).add([&] { ++hookCalls; });
    frames(30);
    // Taken after some frames of play; the clock must still read this both right after the half
    // ends and once the panel is up.
    const float remaining = gm.timer->timerDuration;

    c.end(gm);

    EXPECT_FALSE(gm.timer->isTimerStart);
    EXPECT_EQ(gm.timer->timerDuration, remaining);
    EXPECT_FALSE(gm.gamePlayers->activeSelf());
    EXPECT_EQ(stored("GameHalfIndex"), c.halfFlag);
    EXPECT_EQ(hookCalls, 1);
    // Brackets the delay: the panel is hidden at 3.5 s and showing by 3.65 s.
    seconds(3.5);
    EXPECT_FALSE(object(c.panel).activeSelf());
    seconds(0.15);
    EXPECT_TRUE(object(c.panel).activeSelf());
    EXPECT_EQ(gm.timer->timerDuration, remaining);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerHalfEnd,
    ::testing::Values(HalfEndCase{"FirstHalf", [](GameManager& gm) { gm.FirstHalfActivation(); },
                                  kHalfTimePanel, 1, &GameManager::firstHalf},
                      HalfEndCase{"SecondHalf", [](GameManager& gm) { gm.SecondHalf(); },
                                  kEndScreen, 0, &GameManager::gameOver}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, AHalfEndsOnceWhateverEndsItAgain) {
    engine.settings().setInt("Fresh Game", 1);
    GameManager& gm = startMatch();
    int firstHalf = 0, gameOver = 0;
    gm.firstHalf.add([&] { ++firstHalf; });
    gm.gameOver.add([&] { ++gameOver; });

    gm.FirstHalfActivation();
    gm.SecondHalf();  // the flag now reads 1: a late all-out check would call this
    gm.FirstHalfActivation();
    // Longer than the panel delay, so a panel wrongly queued by the repeated calls would be
    // showing by now.
    seconds(4);

    EXPECT_EQ(firstHalf, 1);
    EXPECT_EQ(gameOver, 0);
    EXPECT_EQ(stored("GameHalfIndex"), 1);
    EXPECT_TRUE(object(kHalfTimePanel).activeSelf());
    EXPECT_FALSE(object(kEndScreen).activeSelf());
}

TEST_F(GameManagerTest, PauseDuringTheDelayHoldsThePanelBack) {
    GameManager& gm = startMatch();
    gm.FirstHalfActivation();
    seconds(1.0);
    gm.Pause();
    seconds(20.0);
    EXPECT_FALSE(object(kHalfTimePanel).activeSelf());
    gm.Resume();
    // Only unpaused time counts: 1.0 s before the pause and 2.5 s after make 3.5 s, still hidden,
    // and 0.2 s more shows the panel. The 20 s paused add nothing.
    seconds(2.5);
    EXPECT_FALSE(object(kHalfTimePanel).activeSelf());
    seconds(0.2);
    EXPECT_TRUE(object(kHalfTimePanel).activeSelf());
}

TEST_F(GameManagerTest, PauseAndResumeRaiseTheirHooksBeforeChangingTheScale) {
    GameManager& gm = startMatch();
    std::vector<float> scaleAtHook;
    gm.onPause.add([&] { scaleAtHook.push_back(engine.time().timeScale()); });
    gm.onResume.add([&] { scaleAtHook.push_back(engine.time().timeScale()); });
    // Half speed differs from both paused and normal, so the pause hook's reading proves it ran
    // before the change. Resume then sets 1, not the 0.5 that held before the pause.
    engine.time().setTimeScale(0.5f);

    gm.Pause();
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    gm.Resume();

    EXPECT_EQ(scaleAtHook, (std::vector<float>{0.5f, 0.0f}));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

struct LeaveCase {
    const char* name;
    std::function<void(Engine&, GameManager&)> leave;
    int sceneAfter;  // -1: the game quit
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class GameManagerLeave : public GameManagerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(GameManagerLeave, EveryWayOutZeroesHalfFlagAndStoredScores) {
    const LeaveCase& c = GetParam();
    engine.settings().setInt("Fresh Game", 1);
    engine.settings().setInt("GameHalfIndex", 1);
    setStoredScores(6);
    GameManager& gm = startMatch();
    // Leaves from a paused game, so the time scale of 1 expected at the end has to come from the
    // way out.
    gm.Pause();

    c.leave(engine, gm);
    frames(1);

    EXPECT_EQ(stored("GameHalfIndex"), 0);
    EXPECT_TRUE(storedScoresAre(0));
    // After a quit there is no next scene to check.
    if (c.sceneAfter < 0) {
        EXPECT_TRUE(engine.hasQuit());
        return;
    }
    ASSERT_NE(engine.scene(), nullptr);
    EXPECT_EQ(engine.scene()->index(), c.sceneAfter);
    EXPECT_EQ(engine.time().timeScale(), 1.0f) << "a scene never starts paused";
}

// Quit goes through the manager while ApplicationQuits stops the engine directly; both must reset
// the stored match.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerLeave,
    ::testing::Values(
        LeaveCase{"Home", [](Engine&, GameManager& gm) { gm.Home(); }, kMenuScene},
        LeaveCase{"NextMatch", [](Engine&, GameManager& gm) { gm.NextMatch(); }, kMenuScene},
        LeaveCase{"RestartMatch", [](Engine&, GameManager& gm) { gm.RestartMatch(); }, kMatchScene},
        LeaveCase{"Quit", [](Engine&, GameManager& gm) { gm.Quit(); }, -1},
        LeaveCase{"ApplicationQuits", [](Engine& e, GameManager&) { e.quit(); }, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, RestartDuringSecondHalfPlaysANewFirstHalf) {
    engine.settings().setInt("Fresh Game", 1);
    engine.settings().setInt("GameHalfIndex", 1);
    setStoredScores(3);
    GameManager& gm = startMatch();
    ASSERT_EQ(gm.halfTitle->text(), "2nd Half");

    gm.RestartMatch();
    frames(2);

    // Looks the manager up again, since gm belonged to the scene the restart replaced.
    EXPECT_EQ(component<GameManager>().halfTitle->text(), "1st Half");
    EXPECT_TRUE(storedScoresAre(0));
}

TEST_F(GameManagerTest, MissingReferenceLogsTheObjectAndStepAndPlayGoesOn) {
    engine.settings().setInt("Fresh Game", 1);
    // Loads by hand because startMatch writes through halfTitle, which has to be cleared here
    // before the first frame runs the start step.
    loadMatch();
    GameManager& gm = component<GameManager>();
    gm.halfTitle.reset();
    int newGame = 0;
    gm.onNewGame.add([&] { ++newGame; });

    frames(3);

    EXPECT_EQ(newGame, 1);
    EXPECT_TRUE(engine.log().contains("'Game Manager' (start)"));
    EXPECT_TRUE(engine.log().contains("Text"));
    EXPECT_TRUE(storedScoresAre(0)) << "steps before the missing reference keep their effect";
    EXPECT_GT(component<Timer>().timerDuration, 0.0f);
    EXPECT_LT(component<Timer>().timerDuration, 300.0f) << "the clock still runs";
}

}  // namespace
}  // namespace kr::test
