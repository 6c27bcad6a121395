// "Save replay" on the pause panel and the end screen, pressed as a
// player presses it, in the real match scene.

#include <gtest/gtest.h>

#include "platform/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/match/MatchScene.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/FakeShelf.h"

namespace kr::test {
namespace {

// Taps go to the centre of a named control through scripted input, so a button has to be laid out
// and reachable to work. The shelf takes the place of the replay store: it counts the saves and
// gives the answer that the screen repeats.
class SaveReplayTest : public MatchFixture {
protected:
    FakeShelf shelf;
    ScriptedInput player{engine};

    Vector2 centreOf(const char* name) {
        return object(name)
            .getComponent<UiRect>()
            ->rectIn(CanvasSpace::forScreen(engine.screen()))
            .center();
    }
    void tap(const char* name) { player.tap(centreOf(name)).idle(1).runAll(); }
    std::string caption(const char* name) { return object(name).getComponent<Text>()->text(); }
    // The message under a button belongs to an object named after it, with " Line" added.
    std::string line(const std::string& name) {
        return object((name + " Line").c_str()).getComponent<Text>()->text();
    }
};

TEST_F(SaveReplayTest, OnThePausePanelItSavesOnceAndSaysSoUntilThePanelOpensAgain) {
    // The engine needs a replay store for the button to be offered; the last test leaves this out
    // and finds none.
    engine.setReplays(shelf);
    startFreshMatch(0);
    tap("Pause Button");
    ASSERT_TRUE(object(kSaveReplayOnPause).activeInHierarchy());
    tap(kSaveReplayOnPause);
    EXPECT_EQ(shelf.saves, 1);
    EXPECT_EQ(caption(kSaveReplayOnPause), "Replay saved");
    EXPECT_EQ(line(kSaveReplayOnPause), shelf.answer.line);
    tap(kSaveReplayOnPause);
    EXPECT_EQ(shelf.saves, 1) << "saved once";

    // Closing and reopening the panel clears the saved state, so the next tap asks the shelf
    // again.
    tap(kResumeButton);
    tap("Pause Button");
    EXPECT_EQ(caption(kSaveReplayOnPause), kSaveReplayCaption) << "offered again";
    // With a false answer the caption changes to the failure, while the shelf's own words still
    // appear below it.
    shelf.answer = {false, "It could not be saved: the disk is full"};
    tap(kSaveReplayOnPause);
    EXPECT_EQ(caption(kSaveReplayOnPause), "Not saved");
    EXPECT_EQ(line(kSaveReplayOnPause), shelf.answer.line);
}

TEST_F(SaveReplayTest, AtTheEndOfTheMatchItSavesTheMatchPlayed) {
    engine.setReplays(shelf);
    saveSetUp(engine.settings(), 0, 1, 0);
    engine.settings().setInt("GameHalfIndex", 1);  // the second half, 10 s long
    engine.settings().setInt("Fresh Game", 1);
    loadMatch(10);
    // Ten seconds play out the half and the other six leave time for the end screen to come up.
    seconds(16);
    ASSERT_TRUE(object(kEndScreen).activeInHierarchy());
    // In the card's top row of buttons, above Next match, beside the Match
    // report.
    const CanvasSpace canvas = CanvasSpace::forScreen(engine.screen(), scene().layoutWidth);
    const Rect save = object(kSaveReplayAtTheEnd).getComponent<UiRect>()->rectIn(canvas);
    const Rect next = object(kNextMatchButton).getComponent<UiRect>()->rectIn(canvas);
    const Rect card = object("End Screen Card").getComponent<UiRect>()->rectIn(canvas);
    // Y grows downwards, so this puts the save button wholly above Next match. The two checks
    // below put it in the same column, left of the card's centre.
    EXPECT_LE(save.y + save.height, next.y);
    EXPECT_NEAR(save.center().x, next.center().x, 0.5f);
    EXPECT_LT(save.center().x, card.center().x);
    tap(kSaveReplayAtTheEnd);
    EXPECT_EQ(shelf.saves, 1);
    EXPECT_EQ(caption(kSaveReplayAtTheEnd), "Replay saved");
}

// A run that keeps no replays (a replay being watched, headless) offers none.
TEST_F(SaveReplayTest, WhereNoReplaysAreKeptThereIsNoSaveReplay) {
    startFreshMatch(0);
    tap("Pause Button");
    EXPECT_FALSE(object(kSaveReplayOnPause).activeInHierarchy());
    // Shows that the panel did open, so the button is missing for want of a store and not because
    // its panel is hidden.
    EXPECT_TRUE(object(kPausePanel).activeInHierarchy());
}

}  // namespace
}  // namespace kr::test
