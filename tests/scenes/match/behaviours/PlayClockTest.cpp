#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "match/Timer.h"
#include "platform/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "raid/PlayerController.h"
#include "scenes/match/MatchScene.h"
#include "selfplay/Autoplay.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/match/MatchSetUp.h"

namespace kr::test {
namespace {

// The match clock in the real scene counts the turns' picking and play:
// the card, the replay and the celebration after a raid leave it alone.
class PlayClockTest : public MatchFixture {
protected:
    ScriptedInput pointer{engine};

    Timer& clock() { return component<Timer>(); }
    float left() { return clock().timerDuration; }
    std::string shown() {
        return object("Minutes").getComponent<Text>()->text() + ":" +
               object("Seconds").getComponent<Text>()->text();
    }
    bool shows(const char* name) { return object(name).activeInHierarchy(); }
    bool offered(const char* name) {
        return shows(name) && object(name).getComponent<Button>()->clickable();
    }
    Vector2 centreOf(const char* name) {
        return object(name)
            .getComponent<UiRect>()
            ->rectIn(CanvasSpace::forScreen(engine.screen()))
            .center();
    }
};

TEST_F(PlayClockTest, ARaidsEndIsPresentedOnStoppedTimeAndTheNextTurnRunsIt) {
    startFreshMatch(0);
    const float atStart = left();
    seconds(2);
    EXPECT_NEAR(atStart - left(), 2, 0.05f) << "picking a raider counts";

    pointer.tap(centreOf("Go Raid")).idle().runAll();
    ASSERT_TRUE(shows("Player Raid"));
    const float raidFrom = left();
    const Vector2 stick = centreOf("Raid Joystick");
    pointer.drag(stick, stick + Vector2{0, -110}, 1, 0, false).idle(74).release(stick).runAll();
    EXPECT_NEAR(raidFrom - left(), 76 * kFrame, 0.05f) << "the raid counts";

    // Held on the point line: a tackle, with its card and its celebration.
    object("Raider").transform().setPosition({-0.7f, 0, 3.5f});
    frames(2);
    ASSERT_TRUE(component<PlayerController>().isPointTaken);
    component<PlayerController>().Catched();
    for (int i = 0; i < 600 && !shows("Raid Outcome"); ++i) frames(1);
    ASSERT_TRUE(shows("Raid Outcome"));
    const float presented = left();
    const std::string onTheBoard = shown();
    bool celebrated = false;
    for (int i = 0; i < 60 * 30 && !offered("Go Raid") && !offered("Go Defend"); ++i) {
        frames(1);
        celebrated = celebrated || shows("Celebration");
        ASSERT_EQ(left(), presented) << "frame " << i << " of the raid's end";
    }
    EXPECT_TRUE(celebrated) << "the tacklers celebrated, the clock standing";
    EXPECT_EQ(shown(), onTheBoard);

    seconds(1.5);
    EXPECT_NEAR(presented - left(), 1.5f, 0.05f) << "the next turn offered runs it again";
}

// A whole half played by the scripted player: the clock runs out after as
// many seconds of picking and play as the half is long, however long the
// cards and celebrations between its raids took.
TEST_F(PlayClockTest, AHalfIsAsLongAsItsPicksAndPlay) {
    engine.random().setSeed(4);
    saveSetUp(engine.settings(), 0, 1, 0);
    engine.settings().setInt("Fresh Game", 1);
    engine.scenes().sceneLoaded.add(
        [](Scene& s) { s.createObject("Scripted Player").addComponent<Autoplay>(); });
    loadMatch(30);
    frames(1);
    GameManager& manager = component<GameManager>();
    double inTurns = 0, presented = 0;
    for (int frame = 0; frame < 60 * 120 && !manager.halfEnded(); ++frame) {
        const bool turnOn = offered("Go Raid") || offered("Go Defend") || shows("Player Raid") ||
                            shows("Player Defence");
        frames(1);
        (turnOn ? inTurns : presented) += kFrame;
    }
    ASSERT_TRUE(manager.halfEnded());
    EXPECT_NEAR(inTurns, 30, 0.1);
    EXPECT_GT(presented, 4) << "cards and celebrations came between the raids";
}

}  // namespace
}  // namespace kr::test
