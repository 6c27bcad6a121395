#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/Timer.h"
#include "platform/ScriptedInput.h"
#include "presentation/StadiumTourController.h"
#include "scenes/GameScenes.h"
#include "scenes/match/MatchScene.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

// A person's match: its first half opens on the stadium tour, which holds
// the match still until it ends or is skipped, and leaves it as it found it.
class MatchTourTest : public MatchFixture {
protected:
    ScriptedInput person{engine};

    void startWithTheTour(int half = 0) {
        MatchSettings match{60};
        match.stadiumTour = true;
        registerGameScenes(engine.scenes(), match);
        saveSetUp(engine.settings(), 0, 1, 0);
        engine.settings().setInt("Fresh Game", 1);
        engine.settings().setInt("GameHalfIndex", half);
        engine.scenes().loadNow(kMatchScene);
        frames(2);
    }
    StadiumTourController* tour() { return scene().findComponent<StadiumTourController>(); }
    bool shows(const char* name) { return object(name).activeInHierarchy(); }
    float clockLeft() { return component<Timer>().timerDuration; }
    Vector3 rigAt() { return object("Camera Rig").transform().position(); }
};

TEST_F(MatchTourTest, TheMatchStandsStillWhileTheTourPlaysAndGoesOnAfterIt) {
    startWithTheTour();
    ASSERT_NE(tour(), nullptr);
    const float left = clockLeft();
    const double gameTime = engine.time().gameTime();
    frames(120);
    ASSERT_TRUE(tour()->touring());
    EXPECT_EQ(clockLeft(), left);
    EXPECT_EQ(engine.time().gameTime(), gameTime);
    person.tap({1280 - 60, 660});  // where a turn's go control stands: the tour takes it
    person.runAll();
    EXPECT_FALSE(shows("Stadium Tour"));
    EXPECT_FALSE(shows("Stadium Tour Backdrop"));
    EXPECT_FALSE(shows("Player Raid")) << "the tap skipped the tour and did nothing else";
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    frames(60);  // a second of play after the tour, give or take the frame of the tap
    EXPECT_NEAR(engine.time().gameTime(), gameTime + 1, 0.02);
    EXPECT_NEAR(clockLeft(), left - 1, 0.02f);
}

TEST_F(MatchTourTest, TheTourEndsByItselfWithTheCameraHome) {
    startWithTheTour();
    const Vector3 first = rigAt();
    frames(60 * 6);
    EXPECT_FALSE(tour()->touring());
    EXPECT_FALSE(shows("Stadium Tour"));
    EXPECT_NE(rigAt(), first);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

// Each way a person skips it: the tour ends at once, the match not paused.
TEST_F(MatchTourTest, TapSpaceEnterAndTheBackKeyEachSkipItAtOnce) {
    const struct {
        const char* how;
        std::function<void(ScriptedInput&)> skip;
    } ways[] = {
        {"a tap",
         [](ScriptedInput& p) {
             p.tap({640, 360});
         }},
        {"Space", [](ScriptedInput& p) { p.key(Key::Space); }},
        {"Enter", [](ScriptedInput& p) { p.key(Key::Enter); }},
        {"the back key", [](ScriptedInput& p) { p.key(kBackKey); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        startWithTheTour();
        way.skip(person);
        person.runAll();
        EXPECT_FALSE(tour()->touring());
        EXPECT_FALSE(shows(kPausePanel)) << "a skip, not a pause";
        EXPECT_EQ(engine.time().timeScale(), 1.0f);
    }
}

// The match is held already: nothing pauses over the tour, which goes on
// when the game is back.
TEST_F(MatchTourTest, GoingToTheBackgroundDuringTheTourLeavesTheMatchHeld) {
    startWithTheTour();
    engine.input().goToBackground();
    frames(2);
    EXPECT_TRUE(tour()->touring());
    EXPECT_FALSE(shows(kPausePanel));
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
}

TEST_F(MatchTourTest, TheSecondHalfHasNoTour) {
    startWithTheTour(1);
    EXPECT_EQ(tour(), nullptr);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

}  // namespace
}  // namespace kr::test
