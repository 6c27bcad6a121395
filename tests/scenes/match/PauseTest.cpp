/*
 * Starts each test inside the player's raid, then pauses, resumes or leaves through scripted taps
 * and key presses. A test queues input on the ScriptedInput, runs it to the end with runAll() and
 * only then reads panels, time scale, stored values or the scene's index. Leaving replaces the
 * match scene with the menu, and the same lookups by name then search the menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/GameManager.h"
#include "match/SceneIndex.h"
#include "match/Timer.h"
#include "platform/ScriptedInput.h"
#include "platform/input/Key.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/MenuScene.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

// Pausing the real match and leaving it, by the pause button, the back key
// and the panel's controls, as a player does.
class PauseTest : public MatchFixture {
protected:
    ScriptedInput player{engine};
    // Also the stem of its buttons' names: " Yes" or " No" is added to it.
    const std::string leaving = kLeaveMatchPanel;

    void SetUp() override {
        startFreshMatch(0);
        player.tap(centreOf("Go Raid")).idle(2).runAll();
        // The raid must be on, since one test expects to return to it after the pause.
        ASSERT_TRUE(shows("Player Raid"));
    }
    Vector2 centreOf(const std::string& name) {
        return object(name.c_str())
            .getComponent<UiRect>()
            ->rectIn(CanvasSpace::forScreen(engine.screen()))
            .center();
    }
    // The two idle frames give the game time to answer the tap before the caller checks.
    void tap(const std::string& name) { player.tap(centreOf(name)).idle(2).runAll(); }
    void back() { player.key(Key::Escape).idle(2).runAll(); }
    bool shows(const std::string& name) { return object(name.c_str()).activeInHierarchy(); }
    // Both are needed: a panel over a running clock is no pause, nor is stopped time without the
    // panel.
    bool paused() { return shows(kPausePanel) && engine.time().timeScale() == 0; }
};

TEST_F(PauseTest, TheBackKeyPausesTheMatchAndBackAgainResumesIt) {
    back();
    EXPECT_TRUE(paused()) << "back opens the pause panel";
    EXPECT_FALSE(engine.hasQuit()) << "and never quits the game";
    // Kept to compare after a second of frames; equal values show the match clock stood still.
    const float clock = component<Timer>().timerDuration;
    seconds(1);
    EXPECT_EQ(component<Timer>().timerDuration, clock);

    back();
    EXPECT_FALSE(paused());
    EXPECT_TRUE(shows("Player Raid")) << "the raid goes on";
}

TEST_F(PauseTest, QuitToMenuAsksOnceAndLeavingLosesTheMatch) {
    // Anything but 0 will do, so that the zeros found at the end prove a reset.
    setStoredScores(4);  // as if a first half had been played
    tap(kPauseButton);
    ASSERT_TRUE(paused());
    tap(kQuitToMenuButton);
    EXPECT_TRUE(shows(leaving)) << "Leave the match?";
    back();
    EXPECT_FALSE(shows(leaving)) << "back on the question stays";
    EXPECT_TRUE(paused());
    tap(kQuitToMenuButton);
    tap(leaving + " No");
    EXPECT_FALSE(shows(leaving));
    EXPECT_TRUE(paused());
    // Neither back nor No may have left the match.
    ASSERT_EQ(engine.scene()->index(), kMatchScene);

    tap(kQuitToMenuButton);
    tap(leaving + " Yes");
    ASSERT_EQ(engine.scene()->index(), kMenuScene);
    EXPECT_TRUE(shows(menu::kTeamsPage)) << "the menu opens on the teams";
    // The pause set the scale to 0, and the menu must not inherit it.
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_EQ(stored("GameHalfIndex"), 0);
    EXPECT_TRUE(storedScoresAre(0)) << "the match's score is lost";
    EXPECT_FALSE(engine.hasQuit());
}

// Other parts of the game pause the match the way its button does.
TEST_F(PauseTest, PausingFromElsewhereOpensThePanelToo) {
    // Calls Pause() directly, with no tap, then allows a frame before looking for the panel.
    engine.scene()->call(component<GameManager>(), "pause",
                         [this] { component<GameManager>().Pause(); });
    frames(1);
    EXPECT_TRUE(paused());
    tap(kResumeButton);
    EXPECT_FALSE(paused());
}

}  // namespace
}  // namespace kr::test
