#include "app/WindowRun.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/Options.h"
#include "tests/app/ForkedGame.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

class WindowRunTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kabaddi-window-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    Options windowed() const {
        Options options;
        options.dataDir = (dir / "data").string();
        return options;
    }
};

// A window on SDL's dummy drivers has speakers that play the engine's
// mixer; leaving, by the clock or by a SIGTERM, closes them with nothing
// freed under them (the sanitizer build sees any use after free).
TEST_F(WindowRunTest, AWindowWithSoundQuitsCleanlyWhicheverWayItIsLeft) {
    struct Way {
        const char* name;
        bool terminated;
    };
    for (const Way way : {Way{"after its seconds", false}, Way{"on SIGTERM", true}}) {
        SCOPED_TRACE(way.name);
        Options options = windowed();
        ForkOptions fork;
        if (way.terminated) {
            fork.terminateAfter = std::chrono::milliseconds(1500);
        } else {
            options.seconds = 0.5;
        }
        const ForkedRun run = runForked(
            [&] {
                setenv("SDL_VIDEODRIVER", "dummy", 1);
                setenv("SDL_AUDIODRIVER", "dummy", 1);
                return runWindow(options, std::cout, std::cerr);
            },
            fork);
        EXPECT_TRUE(run.exited) << run.err;
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("no sound"), std::string::npos)
            << "the speakers opened: " << run.err;
    }
}

// With no display, no runtime directory and no driver named, SDL settles
// for one that shows nothing: the player reads one line, the game's, and
// the saved state is left alone.
TEST_F(WindowRunTest, WithoutADisplayItSaysSoInOneLineAndLeavesTheSavedStateAlone) {
    const Options options = windowed();
    const ForkedRun run = runForked([&] {
        for (const char* name :
             {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            unsetenv(name);
        return runWindow(options, std::cout, std::cerr);
    });
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err.rfind("kabaddi: cannot open a window", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(fs::exists(dir / "data"));
}

}  // namespace
}  // namespace kr::test
