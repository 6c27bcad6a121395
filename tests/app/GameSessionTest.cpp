// The window's and the page's session: the game, and a replay watched in
// its place, from which the game goes on where it was, the window's size
// going with whichever plays.

#include "app/GameSession.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "app/GameEngine.h"
#include "platform/Engine.h"
#include "tests/app/Recordings.h"
#include "tests/app/ScriptedFrontEnd.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

class GameSessionTest : public ::testing::Test {
protected:
    fs::path dir;
    ScriptedFrontEnd window;
    FrameLoop loop{window};
    std::unique_ptr<GameSession> session;
    double now = 0;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kabaddi-session-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        GameSession::Parts parts;
        parts.makeGame = [] { return makeGameEngine(Options{}, nullptr); };
        parts.replays = replayFilesIn(dir);
        session = std::make_unique<GameSession>(Options{}, window, std::move(parts));
    }
    void TearDown() override {
        session.reset();
        fs::remove_all(dir);
    }
    void frames(int n) {
        for (int i = 0; i < n && !session->over(); ++i) {
            loop.frame(session->play(), now += 1.0 / 60);
            session->afterFrame();
        }
    }
    // As the page's front end does: the size only when it changes.
    void resize(Screen size) {
        window.next.push_back([size](FrontEndInput& into) { into.screen = size; });
    }
};

TEST_F(GameSessionTest, AReplayWatchedFromTheGameShowsInTheGamesWindowAndGivesItBack) {
    resize({2532, 1170});
    session->openGame();
    frames(30);
    const auto gameFrames = session->game()->time().frameCount();
    ASSERT_FALSE(session->watch(aRecording({1280, 720}, 300)));
    frames(30);
    EXPECT_EQ(&session->play(), session->viewer());
    EXPECT_EQ(window.last.screen, (Screen{2532, 1170})) << "painted for the window it shows in";
    EXPECT_EQ(session->game()->time().frameCount(), gameFrames) << "the game waits";

    resize({1000, 800});
    window.next.push_back([](FrontEndInput& into) {
        into.input.pressKey(kBackKey);
        into.input.releaseKey(kBackKey);
    });
    frames(2);
    EXPECT_EQ(session->viewer(), nullptr) << "left";
    EXPECT_FALSE(session->over());
    EXPECT_EQ(session->game()->screen(), (Screen{1000, 800})) << "the size it came back to";
    frames(5);
    EXPECT_GT(session->game()->time().frameCount(), gameFrames) << "and the game goes on";
}

// The window closed while a replay plays closes the game too, with its
// quit steps, as closing it over the game does.
TEST_F(GameSessionTest, TheWindowClosedOverAReplayQuitsTheGame) {
    session->openGame();
    frames(5);
    ASSERT_FALSE(session->watch(aRecording({1280, 720}, 120)));
    frames(5);
    window.next.push_back([](FrontEndInput& into) { into.closeRequested = true; });
    frames(1);
    EXPECT_TRUE(session->over());
    EXPECT_TRUE(session->game()->hasQuit());
}

// Opened first (the window's --replay), the replay is the run: when it is
// left the run is over; the page's opens the game instead.
TEST_F(GameSessionTest, AReplayOpenedFirstEndsTheRunOrOpensTheGame) {
    ASSERT_FALSE(session->watch(aRecording({1280, 720}, 120)));
    frames(10);
    EXPECT_EQ(session->game(), nullptr) << "no game opened for a replay alone";
    session->viewer()->act(ReplayAction::Leave);
    frames(1);
    EXPECT_FALSE(session->over());
    EXPECT_NE(session->game(), nullptr) << "the game opens after it";
}

}  // namespace
}  // namespace kr::test
