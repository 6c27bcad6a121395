#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/GameEngine.h"
#include "app/Options.h"
#include "app/WindowRun.h"
#include "content/Pictures.h"
#include "frontend/FrontEnd.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/store/MemorySettingsBackend.h"
#include "platform/ui/UiRect.h"
#include "scenes/GameScenes.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

// Frames of 1/60 s a run with --autoplay takes to reach the match: the
// intro runs, then the menu's scripted player picks, builds a squad and
// tosses. The same seed on a fresh store picks the same way every time.
int framesToTheMatch(const Options& options) {
    auto engine = makeGameEngine(options, std::make_unique<MemorySettingsBackend>());
    addAutoplay(*engine, options);
    openGame(*engine);
    int frames = 0;
    while (engine->scene()->index() != kMatchScene && frames < 100000) {
        engine->frame(1.0f / 60.0f);
        ++frames;
    }
    return frames;
}

// Renders the match through the SDL front end on SDL's offscreen driver
// (no display needed) and looks at the picture as a person would: the
// scripted player goes through the menu, and the picture is taken a few
// frames into the match.
class MatchScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        dir_ = fs::temp_directory_path() / ("kabaddi-shot-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        Options options;
        options.autoplay = true;
        options.screenshot = (dir_ / "match.png").string();
        options.frames = framesToTheMatch(options) + 10;
        options.dataDir = (dir_ / "data").string();
        std::ostringstream err;
        status_ = runScreenshot(options, err);
        error_ = err.str();
        if (status_ == 0) picture_ = loadPicture(dir_ / "match.png");
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    void SetUp() override {
        ASSERT_EQ(status_, 0) << error_;
        ASSERT_TRUE(picture_.has_value());
        ASSERT_EQ(picture_->width, 1280);
        ASSERT_EQ(picture_->height, 720);
        // The same scene, headless, tells where things are.
        EngineOptions options;
        options.echoLog = false;
        engine_ = std::make_unique<Engine>(std::move(options));
        registerGameScenes(engine_->scenes(), MatchSettings{});
        engine_->scenes().loadNow(kMatchScene);
    }

    Vector2 pixelOf(Vector3 world) const {
        const Vector3 v = findMainCamera(*engine_->scene())->worldToViewportPoint(world);
        return {v.x * 1280, (1 - v.y) * 720};
    }
    Picture::Pixel at(Vector2 p) const {
        return picture_->at(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    Color material(const char* object) const {
        return engine_->scene()->find(object)->getComponent<Renderer>()->sharedMaterial()->color;
    }

    static inline fs::path dir_;
    static inline int status_ = -1;
    static inline std::string error_;
    static inline std::optional<Picture> picture_;
    std::unique_ptr<Engine> engine_;
};

bool near(Picture::Pixel p, Color c, int tolerance) {
    return std::abs(p.r - c.r * 255) <= tolerance && std::abs(p.g - c.g * 255) <= tolerance &&
           std::abs(p.b - c.b * 255) <= tolerance;
}
bool whiteish(Picture::Pixel p) {
    return p.r > 215 && p.g > 215 && p.b > 210;
}

TEST_F(MatchScreenshot, TheMatShowsItsColourAroundTheCentre) {
    const Color mat = material("Mat");
    for (Vector3 spot : {Vector3{1, 0, 1.8f}, Vector3{-2, 0, -1.5f}, Vector3{3, 0, 1}})
        EXPECT_TRUE(near(at(pixelOf(spot)), mat, 14))
            << "at " << spot.x << "," << spot.z << ": " << at(pixelOf(spot)).r << ","
            << at(pixelOf(spot)).g << "," << at(pixelOf(spot)).b;
}

TEST_F(MatchScreenshot, TheCentreLineRunsAcrossTheMat) {
    for (float x : {-4.0f, -2.0f, 0.5f, 2.0f, 4.0f}) {
        const Vector2 p = pixelOf({x, 0, 0});
        bool white = false;  // the line is a couple of pixels thick: look just above and below
        for (int dy = -1; dy <= 1; ++dy) white = white || whiteish(at({p.x, p.y + dy}));
        EXPECT_TRUE(white) << "x = " << x;
        EXPECT_FALSE(whiteish(at(pixelOf({x, 0, 0.6f})))) << "beside the line, x = " << x;
    }
}

TEST_F(MatchScreenshot, TheClockShowsText) {
    const CanvasSpace canvas = CanvasSpace::forScreen({1280, 720});
    const Rect clock =
        engine_->scene()->find("Match Clock")->getComponent<UiRect>()->rectIn(canvas);
    int ink = 0, face = 0;
    for (int y = static_cast<int>(clock.y); y < clock.y + clock.height; ++y)
        for (int x = static_cast<int>(clock.x); x < clock.x + clock.width; ++x) {
            const auto p = picture_->at(x, y);
            if (p.r < 90 && p.g < 90 && p.b < 90) ++ink;
            if (whiteish(p)) ++face;
        }
    EXPECT_GT(ink, 150);   // digits and the colon
    EXPECT_GT(face, ink);  // on a light face
}

// Frames of 1/60 s the game takes, with nobody at it, until `shows` holds.
int framesUntil(const std::function<bool(const Scene&)>& shows) {
    auto engine = makeGameEngine(Options{}, std::make_unique<MemorySettingsBackend>());
    openGame(*engine);
    int frames = 0;
    while (!shows(*engine->scene()) && frames < 100000) {
        engine->frame(1.0f / 60.0f);
        ++frames;
    }
    return frames;
}

// The picture the game shows after `frames` frames, with nobody at it.
std::optional<Picture> shotAfter(int frames, std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string pattern = (fs::temp_directory_path() / "kabaddi-open-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    const fs::path dir = pattern;
    Options options;
    options.screenshot = (dir / "shot.png").string();
    options.frames = frames;
    options.dataDir = (dir / "data").string();
    std::ostringstream err;
    std::optional<Picture> picture;
    if (runScreenshot(options, err) == 0) picture = loadPicture(dir / "shot.png");
    error = err.str();
    fs::remove_all(dir);
    return picture;
}

// The game opens on the intro: half-way through, its gold badge shows over
// the night, the game's name in white under it.
TEST(OpeningScreenshot, TheIntroShowsTheBadgeAndTheName) {
    std::string error;
    const auto picture = shotAfter(150, error);
    ASSERT_TRUE(picture.has_value()) << error;
    int gold = 0, white = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            const auto p = picture->at(x, y);
            if (y < 400 && near(p, {0.98f, 0.77f, 0.22f, 1}, 24)) ++gold;
            if (y > 400 && whiteish(p)) ++white;
        }
    EXPECT_GT(gold, 4000) << "the badge's ring";
    EXPECT_GT(white, 4000) << "the name";
}

// Nobody touching it, the intro goes on to the menu: both pickers hold the
// first team, its card in the team's colour.
TEST(OpeningScreenshot, TheMenuFollowsWithBothPickersOnTheFirstTeam) {
    const int frames = framesUntil([](const Scene& scene) {
        const GameObject* card = scene.find("Team A Card");
        return card && card->activeInHierarchy();
    });
    std::string error;
    const auto picture = shotAfter(frames + 10, error);
    ASSERT_TRUE(picture.has_value()) << error;

    EngineOptions engineOptions;
    engineOptions.echoLog = false;
    Engine engine(std::move(engineOptions));
    registerGameScenes(engine.scenes(), MatchSettings{});
    engine.scenes().loadNow(kMenuScene);
    const CanvasSpace canvas = CanvasSpace::forScreen({1280, 720});
    const Color team = *pictures::thumbnail(0).card;
    for (const char* card : {"Team A Card", "Team B Card"}) {
        const Rect r = engine.scene()->find(card)->getComponent<UiRect>()->rectIn(canvas);
        // Near the card's left edge, half-way down, clear of its caption:
        // the team's colour, shaded a little on its way down.
        const auto p = picture->at(static_cast<int>(r.x + 14), static_cast<int>(r.center().y));
        EXPECT_TRUE(near(p, {team.r * 0.86f, team.g * 0.86f, team.b * 0.86f, 1}, 16))
            << card << ": " << p.r << "," << p.g << "," << p.b;
    }
}

// Screenshots asked for by the command line, each run on its own.
class ScreenshotRun : public ::testing::Test {
protected:
    fs::path dir;
    std::string err;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kabaddi-shots-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    int shoot(const fs::path& file) {
        Options options;
        options.screenshot = file.string();
        options.frames = 1;
        options.dataDir = (dir / "data").string();
        std::ostringstream notes;
        const int status = runScreenshot(options, notes);
        err = notes.str();
        return status;
    }
};

TEST_F(ScreenshotRun, AFileThatCannotBeWrittenIsReportedAndTheRunFails) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    fs::create_directories(dir / "a directory");
    std::vector<fs::path> files = {dir / "no such directory" / "match.png", dir / "a directory"};
    if (fs::exists("/dev/full")) files.emplace_back("/dev/full");  // every write fails: disk full
    for (const fs::path& file : files) {
        EXPECT_EQ(shoot(file), 1) << file;
        EXPECT_NE(err.find(file.string()), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    EXPECT_TRUE(fs::is_directory(dir / "a directory"));
}

// Everything written to the process's standard error while `run` runs.
template <typename Run>
std::string standardErrorOf(const fs::path& dir, Run run) {
    const fs::path file = dir / "stderr";
    std::fflush(stderr);
    const int saved = dup(2);
    std::FILE* sink = std::fopen(file.c_str(), "w");
    dup2(fileno(sink), 2);
    run();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(sink);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST_F(ScreenshotRun, WithoutADisplayTheOffscreenRunPrintsNothing) {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(name);
    int status = -1;
    const std::string noise = standardErrorOf(dir, [&] { status = shoot(dir / "match.png"); });
    EXPECT_EQ(status, 0) << err;
    EXPECT_EQ(noise, "");
    EXPECT_TRUE(loadPicture(dir / "match.png").has_value());
}

}  // namespace
}  // namespace kr::test
