// Sounds played and faded out by the presentation steps.

#include <gtest/gtest.h>

#include <vector>

#include "platform/media/AudioSource.h"
#include "presentation/PresentationFixture.h"

namespace kr::test {
namespace {

AudioClipRef tone(double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Tone";
    // The length follows the clip's own sample rate. The 5 s tones used here outlast every test,
    // so a source that falls silent was stopped and did not simply run out.
    clip->samples.assign(static_cast<std::size_t>(seconds * clip->sampleRate), 0.5f);
    return clip;
}

class SoundStepsTest : public PresentationTest {
protected:
    void SetUp() override {
        // The speaker is created in the scene that the base loads, so this has to come first.
        PresentationTest::SetUp();
        source_ = &object("Speaker").addComponent<AudioSource>();
    }
    AudioSource* source_ = nullptr;
};

TEST_F(SoundStepsTest, AudioPlayStartsTheClipOverWhatPlaysThenSetsTheVolume) {
    source_->playOneShot(tone(5));
    start(actions.AudioPlay(source_, tone(5), 0.5f, 0.1f));
    // The 0.1 s delay is six frames of 1/60 s: after five only the earlier tone sounds, and the
    // sixth starts the new one.
    frames(5);
    EXPECT_EQ(engine_.audio().voiceCount(), 1u);
    frames(1);
    EXPECT_EQ(engine_.audio().voiceCount(), 2u) << "over the sound already playing";
    EXPECT_FLOAT_EQ(source_->volume(), 0.5f);
}

// A rate of 2 per second: from 1 to silence in half a second.
TEST_F(SoundStepsTest, AudioFadeOutJumpsToFullThenFallsByItsRateAndStops) {
    source_->setVolume(0.2f);
    source_->playOneShot(tone(5));
    // Each frame takes off 2/60 = 1/30, so volumes[15] is 1 - 15/30 = 0.5 and the fade needs about
    // 30 steps.
    start(actions.AudioFadeOut(source_, 2, 0));
    std::vector<float> volumes;
    for (int f = 0; f < 40; ++f) {
        frames(1);
        volumes.push_back(source_->volume());
        if (f == 20) {
            EXPECT_TRUE(source_->isPlaying());
        }
    }
    EXPECT_EQ(volumes[0], 1) << "whatever it was before";
    EXPECT_NEAR(volumes[15], 0.5f, 1e-4f);
    EXPECT_NEAR(volumes[10] - volumes[11], 2.0f / 60, 1e-5f);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(volumes[31], 1) << "full volume again once stopped";
    int quiet = 0;
    // Only volumes[29], at 1/30 = 0.033, lies below 0.05, since the step before is at 0.067. A
    // second quiet frame would mean that silence was heard before the stop.
    for (float v : volumes) quiet += v < 0.05f ? 1 : 0;
    EXPECT_EQ(quiet, 1) << "the last step above silence, then stopped";
}

TEST_F(SoundStepsTest, AudioFadeOutHoldsWhilePaused) {
    source_->playOneShot(tone(5));
    start(actions.AudioFadeOut(source_, 1, 0));
    frames(20);
    const float held = source_->volume();
    engine_.time().setTimeScale(0);
    // The fade holds near 1 - 19/60 = 0.68. The 120 frames in all last two seconds, so the tone is
    // still going at the end.
    frames(100);
    EXPECT_EQ(source_->volume(), held);
    EXPECT_TRUE(source_->isPlaying());
}

}  // namespace
}  // namespace kr::test
