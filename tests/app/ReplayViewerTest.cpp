// A replay watched in the window or on the page: the viewer's controls
// work by the pointer where they are drawn, in a window of any size, and
// by the keys; what the person does never reaches the replayed match.

#include "app/ReplayViewer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/render/DrawListFit.h"
#include "tests/app/Recordings.h"
#include "tests/app/ScriptedFrontEnd.h"

namespace kr::test {
namespace {

class ReplayViewerTest : public ::testing::Test {
protected:
    ScriptedFrontEnd window;
    FrameLoop loop{window};
    std::unique_ptr<ReplayViewer> viewer;
    double now = 0;

    void open(const Replay& replay) {
        auto opened = ReplayViewer::open(replay, window);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<ReplayViewer>>(opened));
        viewer = std::get<std::unique_ptr<ReplayViewer>>(std::move(opened));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) loop.frame(*viewer, now += 1.0 / 60);
    }
    void windowOf(Screen size) {
        window.next.push_back([size](FrontEndInput& into) { into.screen = size; });
        frames(1);
    }
    // A press and release at a point of the window, in its pixels.
    void press(Vector2 pixels) {
        window.next.push_back([pixels](FrontEndInput& into) {
            const Vector2 at = CanvasSpace::forScreen(into.screen).toCanvas(pixels);
            into.input.pressPointer(0, at);
            into.input.releasePointer(0, at);
        });
        frames(1);
    }
    void key(Key k) {
        window.next.push_back([k](FrontEndInput& into) {
            into.input.pressKey(k);
            into.input.releaseKey(k);
        });
        frames(1);
    }
    double played() const { return viewer->state().played; }
};

// Recorded on a phone (2340 x 1080), watched in a 1280 x 720 window: the
// picture fits whole in the middle, and a press lands on the control drawn
// under it.
TEST_F(ReplayViewerTest, APressLandsOnTheControlDrawnUnderItWhateverTheWindow) {
    const Screen phone{2340, 1080};
    open(aRecording(phone));
    windowOf({1280, 720});
    frames(10);
    EXPECT_EQ(window.last.screen, (Screen{1280, 720}));
    EXPECT_EQ(viewer->engine().screen(), phone) << "the match plays on the screen it was played on";

    // The pause control: a button at 16..72 units across, 16..68 down, of
    // the phone's picture (1.5 pixels a unit), fitted to the window.
    const PictureFit fit = PictureFit::of(phone, {1280, 720});
    const Vector2 pause = Vector2{44, 42} * 1.5f * fit.scale + fit.offset;
    press(pause);
    ASSERT_TRUE(viewer->state().paused);
    const double at = played();
    frames(60);
    EXPECT_EQ(played(), at) << "paused";
    press(pause);
    frames(60);
    EXPECT_GT(played(), at);
}

TEST_F(ReplayViewerTest, TheKeysWorkTheControls) {
    open(aRecording({1280, 720}, 1200));
    frames(30);
    key(Key::Space);
    EXPECT_TRUE(viewer->state().paused);
    key(Key::Space);
    key(Key::F);
    EXPECT_TRUE(viewer->state().fast);
    const double before = played();
    frames(60);
    EXPECT_NEAR(played() - before, 2.0, 0.1) << "a second of frames, two of play";
    key(Key::Right);
    EXPECT_TRUE(viewer->state().skipping || viewer->state().ended);
    key(Key::Escape);
    EXPECT_TRUE(viewer->over());
    EXPECT_FALSE(viewer->closed()) << "left, not closed: the game goes on";
}

// What the person does reaches the controls only: a press where the
// replayed match has its pause button does not pause the match.
TEST_F(ReplayViewerTest, PressesNeverReachTheReplayedMatch) {
    open(aRecording({1280, 720}));
    frames(30);
    press({1234, 76});  // the match's own pause button
    frames(30);
    EXPECT_FALSE(viewer->engine().scene()->find("Pause Panel")->activeSelf());
    EXPECT_FALSE(viewer->state().paused);
}

TEST_F(ReplayViewerTest, AtItsEndItStopsAndCanPlayAgain) {
    open(aRecording({1280, 720}, 120));
    frames(200);
    ASSERT_TRUE(viewer->state().ended);
    const auto frame = viewer->engine().time().frameCount();
    frames(30);
    EXPECT_EQ(viewer->engine().time().frameCount(), frame) << "nothing more is played";
    viewer->act(ReplayAction::Again);
    frames(30);
    EXPECT_FALSE(viewer->state().ended);
    EXPECT_NEAR(played(), 0.5, 0.05) << "from the start again";
}

TEST_F(ReplayViewerTest, AClosedWindowEndsTheWatching) {
    open(aRecording({1280, 720}, 120));
    window.next.push_back([](FrontEndInput& into) { into.closeRequested = true; });
    frames(1);
    EXPECT_TRUE(viewer->over());
    EXPECT_TRUE(viewer->closed());
}

}  // namespace
}  // namespace kr::test
