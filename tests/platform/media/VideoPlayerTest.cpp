/*
 * Runs a video player inside a real engine and reads back which moment of the clip its target
 * texture shows. The test clip paints its own time as text, and paintedAt parses that text again,
 * so a frame can be compared as a number. The player starts on an inactive object: a test sets the
 * clip first, then shows the object and plays. Painting waits until the texture's frame is asked
 * for, so reading a time is itself what triggers the paint.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Scene.h"

namespace kr::test {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// A clip whose single shape carries the time it was painted at.
VideoClipRef timeStampClip(double length) {
    auto clip = std::make_shared<VideoClip>();
    clip->name = "Stamp";
    clip->length = length;
    clip->painter = [](double t, VideoFrame& f) {
        // std::to_string keeps six decimals, so whole times such as 2.0 survive the trip through
        // text exactly.
        f.text(std::to_string(t), 0, 0, 1, 1, Color::white(), 0.1f);
    };
    return clip;
}

class VideoPlayerTest : public ::testing::Test {
protected:
    Engine engine{[] {
        EngineOptions o;
        o.echoLog = false;
        return o;
    }()};
    VideoPlayer* player = nullptr;
    RenderTextureRef surface = std::make_shared<RenderTexture>("Surface");

    void SetUp() override {
        engine.scenes().registerScene(0, "Video", [this](Scene& s) {
            GameObject& screen = s.createObject("Screen");
            // Inactive before the player is added, so that nothing starts until a test has set
            // clip and options and shows the object.
            screen.setActive(false);
            player = &screen.addComponent<VideoPlayer>();
            player->targetTexture = surface;
        });
        engine.scenes().loadNow(0);
    }
    void seconds(double s) { engine.runFixed(kStep, s); }
    // With no shape on the surface, at(0) throws and the test fails instead of reading a stale
    // time.
    double paintedAt() const { return std::stod(surface->frame().shapes.at(0).text); }
};

TEST_F(VideoPlayerTest, PlaysInGameTimeAndStopsOnItsLastFrame) {
    player->clip = timeStampClip(2.0);
    player->gameObject().setActive(true);
    player->play();
    seconds(1.0);
    // The tolerance of 0.02 allows for one step of about 0.0167 s.
    EXPECT_NEAR(paintedAt(), 1.0, 0.02);
    engine.time().setTimeScale(0);
    seconds(1.0);
    EXPECT_NEAR(paintedAt(), 1.0, 0.02) << "a pause holds the video";
    engine.time().setTimeScale(1);
    int ends = 0;
    player->loopPointReached.add([&] { ++ends; });
    // One second is played and 1.5 more would make 2.5, past the length of 2.0. The exact
    // comparison below requires the time to be held at the length itself, not at the nearest step.
    seconds(1.5);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(paintedAt(), 2.0);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, PlayOnAwakeStartsWhenShownWithAClip) {
    player->playOnAwake = true;
    player->gameObject().setActive(true);
    EXPECT_FALSE(player->isPlaying()) << "no clip, nothing to play";
    // Setting a clip on a shown player is not the trigger; the object is hidden and shown again
    // because play on awake acts on activation.
    player->gameObject().setActive(false);
    player->clip = timeStampClip(1.0);
    player->gameObject().setActive(true);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, ClearingASurfaceDropsItsFrame) {
    player->clip = timeStampClip(1.0);
    player->gameObject().setActive(true);
    player->play();
    // No engine step has run since play(), so the first frame must be available at once.
    ASSERT_FALSE(surface->frame().shapes.empty());
    RenderTargets targets;
    targets.setActive(surface);
    targets.clear(Color::clear());
    EXPECT_TRUE(surface->frame().shapes.empty());
    EXPECT_EQ(surface->clearColor(), Color::clear());
}

// A frame is painted when the surface is looked at, once, with the time of
// the latest step: steps nobody looks at paint nothing; a clear after them
// leaves the surface empty, not with the frame it would have had.
TEST_F(VideoPlayerTest, PaintsOnlyTheFramesThatAreLookedAt) {
    int paints = 0;
    auto clip = std::make_shared<VideoClip>(*timeStampClip(5.0));
    // The original painter is copied into the lambda before the assignment replaces it; the
    // wrapper counts and then paints the usual stamp.
    clip->painter = [&paints, stamp = clip->painter](double t, VideoFrame& f) {
        ++paints;
        stamp(t, f);
    };
    player->clip = clip;
    player->gameObject().setActive(true);
    player->play();
    seconds(1.0);
    EXPECT_EQ(paints, 0) << "a second of steps with nobody looking";
    EXPECT_NEAR(paintedAt(), 1.0, 0.02);
    EXPECT_NEAR(paintedAt(), 1.0, 0.02);
    EXPECT_EQ(paints, 1) << "looked at twice, painted once";

    seconds(0.5);
    // The half second of steps has left a frame due but unpainted. The clear must cancel it, so
    // the look that follows finds no shapes and the count stays at 1.
    surface->clear(Color::black());
    EXPECT_TRUE(surface->frame().shapes.empty());
    EXPECT_EQ(paints, 1);
}

}  // namespace
}  // namespace kr::test
