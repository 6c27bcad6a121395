// The window's and the page's frames, on the real match scene: steps of
// play from the display's frames, a picture painted only when it changed,
// and a game out of sight that pauses and runs no frames.

#include "app/FrameLoop.h"

#include <gtest/gtest.h>

#include <variant>

#include "match/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "raid/RaidSelectionPlayer.h"
#include "scenes/match/MatchScene.h"
#include "tests/app/ScriptedFrontEnd.h"
#include "tests/match/MatchFixture.h"

namespace kr::test {
namespace {

class FrameLoopTest : public MatchFixture {
protected:
    ScriptedFrontEnd screen;
    FrameLoop loop{screen};
    Play game{engine};
    double now = 0;

    // Display frames of `frame` seconds for `seconds`.
    void display(double seconds, double frame = 1.0 / 60) {
        for (double t = 0; t < seconds; t += frame) loop.frame(game, now += frame);
    }
    void press(const char* button) { object(button).getComponent<Button>()->click(); }
    float clockLeft() { return component<Timer>().timerDuration; }
    // A raid under way: a player picked and Raid! pressed.
    void startARaid() {
        startFreshMatch(0);
        object("Line-up A 4").getComponent<RaidSelectionPlayer>()->onTapped();
        press("Go Raid");
        display(1);
    }
    // The raid's stick held forward by the player's thumb.
    void holdTheStickForward() {
        const Vector2 stick = object("Raid Joystick")
                                  .getComponent<UiRect>()
                                  ->rectIn(CanvasSpace::forScreen(engine.screen()))
                                  .center();
        screen.next.push_back([stick](FrontEndInput& into) {
            into.input.pressPointer(1, stick);
            into.input.movePointer(1, stick + Vector2{0, -100});
        });
    }
};

TEST_F(FrameLoopTest, APausedMatchIsLeftOnScreenUntilItChanges) {
    startARaid();
    holdTheStickForward();
    const int before = screen.paints;
    display(1);
    EXPECT_GT(screen.paints, before + 55) << "a raider walking changes every frame";
    press("Pause Button");
    display(0.5);
    const int paused = screen.paints;
    display(3);
    EXPECT_EQ(screen.paints, paused) << "nothing moves: nothing is painted";
    press(kResumeButton);
    display(0.5);
    EXPECT_GT(screen.paints, paused + 15);
}

// The game, counting the pictures it is asked for.
class CountedPlay : public Play {
public:
    using Play::Play;
    int pictures = 0;
    DrawList picture() override {
        ++pictures;
        return Play::picture();
    }
};

// A picture still for half a second is looked at only every fourth frame
// after, and at once when the player does something.
TEST_F(FrameLoopTest, AStillPictureIsLookedAtLessOftenUntilThePlayerActs) {
    startARaid();
    CountedPlay counted(engine);
    press("Pause Button");
    for (int i = 0; i < 60; ++i) loop.frame(counted, now += 1.0 / 60);
    const int looked = counted.pictures;
    for (int i = 0; i < 120; ++i) loop.frame(counted, now += 1.0 / 60);
    EXPECT_EQ(counted.pictures - looked, 30) << "two seconds of still frames, one in four";
    screen.next.push_back([](FrontEndInput& into) { into.input.pressPointer(3, {10, 10}); });
    const int beforeTheTouch = counted.pictures;
    loop.frame(counted, now += 1.0 / 60);
    EXPECT_EQ(counted.pictures, beforeTheTouch + 1) << "a touch is looked at in its frame";
}

// Where the raider is drawn in the last picture painted: the middle of his
// triangles, in pixels.
Vector2 raiderOnScreen(const DrawList& picture) {
    Vector2 sum;
    int n = 0;
    for (const WorldItem& item : picture.world)
        if (const auto* t = std::get_if<WorldTriangle>(&item); t && t->object == "Raider") {
            sum = sum + t->points[0];
            ++n;
        }
    return n ? sum / static_cast<float>(n) : Vector2{};
}

// From a thumb on the stick to the raider moving on screen: the steps the
// frame the press comes in runs (at 144 Hz some frames run none, and the
// press waits for the next that does), and the picture painted after
// them: never more than two frames of 60 Hz, whatever the frame's phase.
TEST_F(FrameLoopTest, TheRaiderMovesOnScreenWithinTwoFramesOfTheThumb) {
    for (const double frame : {1.0 / 60, 1.0 / 144})
        for (int phase = 0; phase < 3; ++phase) {
            startARaid();
            display(0.5 + phase * frame, frame);
            const Vector2 before = raiderOnScreen(screen.last);
            holdTheStickForward();
            int frames = 0;
            while (frames < 10 && raiderOnScreen(screen.last) == before) {
                display(frame * 0.999, frame);
                ++frames;
            }
            EXPECT_LE(frames * frame, 2.0 / 60 + 1e-9)
                << frames << " frames of " << frame << " s, phase " << phase;
        }
}

TEST_F(FrameLoopTest, OutOfSightTheMatchPausesAndRunsNoFramesUntilItIsBack) {
    startARaid();
    screen.next.push_back([](FrontEndInput& into) { into.wentAway = true; });
    display(1.0 / 60);
    EXPECT_TRUE(object(kPausePanel).activeSelf()) << "paused as it went";
    const auto frames = engine.time().frameCount();
    const float left = clockLeft();
    const int paints = screen.paints;
    display(30);
    EXPECT_EQ(engine.time().frameCount(), frames) << "no frames out of sight";
    EXPECT_EQ(screen.paints, paints);

    screen.next.push_back([](FrontEndInput& into) {
        into.cameBack = true;
        into.needsRepaint = true;
    });
    display(0.5);
    EXPECT_TRUE(object(kPausePanel).activeSelf()) << "back on the pause panel";
    EXPECT_GT(engine.time().frameCount(), frames) << "frames again";
    EXPECT_GT(screen.paints, paints) << "shown again";
    EXPECT_EQ(clockLeft(), left) << "the time away was not played";
}

// Another window takes the keys: the match pauses and stays on screen,
// its frames going on (the pause panel is painted), the clock stopped.
TEST_F(FrameLoopTest, AnotherWindowTakingTheKeysPausesTheMatchInSight) {
    startARaid();
    screen.next.push_back([](FrontEndInput& into) { into.lostFocus = true; });
    const int paints = screen.paints;
    display(0.5);
    EXPECT_TRUE(object(kPausePanel).activeSelf());
    EXPECT_FALSE(loop.away());
    EXPECT_GT(screen.paints, paints) << "the panel is shown";
    const float left = clockLeft();
    const auto frames = engine.time().frameCount();
    display(2);
    EXPECT_GT(engine.time().frameCount(), frames + 100) << "frames go on";
    EXPECT_EQ(clockLeft(), left) << "but no play";
}

// Gone out of sight with a panel waiting for the player, the match stays
// as it was: no pause panel over the half-time one.
TEST_F(FrameLoopTest, OutOfSightAtHalfTimeNothingChanges) {
    startFreshMatch(0, 10);
    display(20);
    ASSERT_TRUE(object(kHalfTimePanel).activeSelf());
    screen.next.push_back([](FrontEndInput& into) { into.wentAway = true; });
    display(1.0 / 60);
    EXPECT_FALSE(object(kPausePanel).activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1);
}

TEST_F(FrameLoopTest, AClosedWindowQuitsTheGameWithItsQuitSteps) {
    startFreshMatch(0);
    display(0.5);
    screen.next.push_back([](FrontEndInput& into) { into.closeRequested = true; });
    display(1.0 / 60);
    EXPECT_TRUE(engine.hasQuit());
    EXPECT_EQ(stored("GameHalfIndex"), 0) << "leaving the match as quitting does";
}

}  // namespace
}  // namespace kr::test
