/*
 * Drives raids through taps, stick drags and direct calls to the raider, and samples the alphas in
 * the draw list to follow the shade, the outcome card and the celebration cover. Waits are mostly
 * sums of the MatchTuning durations, so each check lands at a known point of a fade. Order
 * matters: the dark-end checks come right after the event that starts a fade, before more time is
 * stepped.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiTree.h"
#include "scenes/match/MatchTuning.h"
#include "tests/scenes/match/TurnPlayFixture.h"

namespace kr::test {
namespace {

// Turns fade into one another through a shade over the court and the turn
// screens instead of cutting hard, and no control waits for a fade.
class TurnFadeTest : public TurnPlayFixture {
protected:
    // Default values, so the waits and thresholds hold only while the scene runs on the same
    // defaults.
    const MatchTuning tuning{};

    bool shows(const char* name) { return object(name).activeInHierarchy(); }
    bool canGo(const char* name) { return object(name).getComponent<Button>()->clickable(); }
    // Frames until the object shows, at most `limit`.
    void until(const char* name, int limit) {
        // Stops on the first frame the object shows, which lets callers catch a fade near its
        // start.
        for (int i = 0; i < limit && !shows(name); ++i) frames(1);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(shows(name)) << name;
    }
    // Over the centre line and onto the point line, so the umpire signals.
    void reachThePointLine() {
        walkForward();
        GameObject& figure = object("Raider");
        figure.transform().setPosition({-0.7f, 0, 3.5f});
        frames(2);
        ASSERT_TRUE(raider().isPointTaken);
    }
};

TEST_F(TurnFadeTest, TheRaidFadesInAndItsStickWalksFromTheFirstFrame) {
    beginRaid();
    ASSERT_TRUE(shows("Player Raid"));
    EXPECT_GT(veil(), 0.4f) << "the court shows from under the shade";

    GameObject& figure = object("Raider");
    const float z = figure.transform().position().z;
    const Vector2 stick = centreOf("Raid Joystick");
    // The stick stays held until the release at the end, so he is still walking as the shade
    // clears.
    player.drag(stick, stick + Vector2{0, -110}, 1, 0, false).idle(5).runAll();
    EXPECT_GT(figure.transform().position().z, z + 0.1f) << "the stick walks him under the shade";

    seconds(tuning.fadeSeconds);
    EXPECT_EQ(veil(), 0) << "clear within the fade";
    player.release(stick).runAll();
}

TEST_F(TurnFadeTest, TheCardFadesInOverADimmedScreenAndOutAgain) {
    beginRaid();
    walkForward();
    raider().Catched();
    until("Raid Outcome", 120);
    EXPECT_LT(drawnAlpha("Raid Outcome Headline").value_or(0), 0.3f) << "the card fades in";
    EXPECT_GT(veil(), tuning.cardShade) << "the raid's end is a cut";

    // The extra 0.05 s, three frames at 60 a second, lets the fade finish before the exact
    // comparison with 1.
    seconds(tuning.cardFadeSeconds + 0.05);
    EXPECT_EQ(drawnAlpha("Raid Outcome Headline"), 1.0f);
    EXPECT_NEAR(veil(), tuning.cardShade, 0.01f) << "dim behind the card";

    // With the wait above this adds up to outcomeCardSeconds + 0.05 since the card showed, just
    // into its fade out.
    seconds(tuning.outcomeCardSeconds - tuning.cardFadeSeconds);
    ASSERT_TRUE(shows("Raid Outcome")) << "fading out";
    EXPECT_LT(drawnAlpha("Raid Outcome Headline").value_or(0), 0.9f);
    EXPECT_TRUE(canGo("Go Defend")) << "nothing to celebrate: the next turn is live at once";
    EXPECT_NE(uiHitTest(scene(), CanvasSpace::forScreen(engine.screen(), scene().layoutWidth),
                        centreOf("Raid Outcome")),
              &object("Raid Outcome"))
        << "a card on its way out lets taps through to the screen it leaves";
    seconds(tuning.cardFadeSeconds + tuning.fadeSeconds);
    EXPECT_FALSE(shows("Raid Outcome"));
    EXPECT_EQ(veil(), 0);
}

TEST_F(TurnFadeTest, ACelebrationFadesInFromDarkAndItsEndFadesTheNextTurnIn) {
    beginRaid();
    reachThePointLine();
    raider().Catched();  // a tackle the defenders celebrate
    until("Celebration", 6 * 60);
    EXPECT_GT(drawnAlpha("Celebration Video Cover").value_or(0), 0.9f);
    seconds(tuning.fadeSeconds);
    // Passes only when the cover is not drawn at all; one drawn at alpha 0 would still hold a
    // value and fail.
    EXPECT_FALSE(drawnAlpha("Celebration Video Cover")) << "the video shows whole";
    EXPECT_NEAR(veil(), tuning.cardShade, 0.01f) << "dim behind the celebration";

    player.tap(centreOf("Skip Celebration")).idle().runAll();
    ASSERT_FALSE(shows("Celebration"));
    EXPECT_GT(veil(), tuning.cardShade) << "the celebration's end is a cut";
    player.tap(centreOf("Go Defend")).idle().runAll();
    EXPECT_TRUE(shows("Player Defence")) << "a tap through the shade starts the next turn";
    seconds(tuning.fadeSeconds);
    EXPECT_EQ(veil(), 0);
}

TEST_F(TurnFadeTest, APauseDoesNotHoldTheShade) {
    beginRaid();
    // Without a shade still up here, the zero at the end would prove nothing about the pause.
    ASSERT_GT(veil(), 0);
    player.tap(centreOf("Pause Button")).idle().runAll();
    ASSERT_TRUE(shows("Pause Panel"));
    seconds(tuning.fadeSeconds);
    EXPECT_EQ(veil(), 0) << "no half-dark court behind the pause panel";
}

}  // namespace
}  // namespace kr::test
