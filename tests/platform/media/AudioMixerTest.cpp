/*
 * Plays clips of known samples through the mixer, advances it by a stretch of time, and compares
 * what reaches a sink with sums worked out by hand. The first tests drive a mixer alone, where a
 * voice belongs to whatever pointer was handed to play and time moves only through advance. The
 * last goes through an engine, whose frames move its mixer on, and follows a source's sounds past
 * the life of the source. Sinks are attached before the time they are to hear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Scene.h"
#include "tests/platform/EngineFixture.h"

namespace kr::test {
namespace {

// A clip whose samples all have one level, so a rendered sample is simply the sum of level times
// volume over the voices, wherever in the clip it falls.
AudioClipRef tone(float level, double seconds, int rate = AudioMixer::kSampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = rate;
    clip->samples.assign(static_cast<std::size_t>(seconds * rate), level);
    return clip;
}

// Everything the mixer renders, in order.
struct Recording {
    std::vector<float> samples;
    // The sink keeps a pointer to this recording, so the recording must stay in place for as long
    // as a mixer may still call it.
    AudioMixer::Sink sink() {
        return [this](const float* s, std::size_t n) { samples.insert(samples.end(), s, s + n); };
    }
};

TEST(AudioMixer, VoicesAddUpAtTheirVolumesUnderTheListenersAndEndWithTheirClip) {
    AudioMixer mixer;
    Recording rec;
    const auto listening = mixer.addSink(rec.sink());
    // Only the addresses matter: they tell the mixer whose voice is whose, and the values are not
    // read.
    int a = 0, b = 0;
    mixer.play(&a, tone(0.5f, 0.1), 1);
    mixer.play(&b, tone(0.5f, 0.2), 0.5f);
    mixer.setListenerVolume(0.5f);
    mixer.advance(0.3);

    ASSERT_EQ(rec.samples.size(), static_cast<std::size_t>(0.3 * AudioMixer::kSampleRate));
    EXPECT_FLOAT_EQ(rec.samples[10], (0.5f + 0.25f) * 0.5f);
    // By 0.15 s the first clip, 0.1 s long, has ended, and the second alone gives 0.5 * 0.5 * 0.5
    // = 0.125.
    EXPECT_FLOAT_EQ(rec.samples[static_cast<std::size_t>(0.15 * AudioMixer::kSampleRate)], 0.125f);
    EXPECT_FLOAT_EQ(rec.samples.back(), 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0u) << "each clip plays once";
}

// A loop starts again at its clip's end, seamlessly, until it is stopped.
TEST(AudioMixer, ALoopPlaysRoundAndRoundUntilStopped) {
    AudioMixer mixer;
    Recording rec;
    const auto listening = mixer.addSink(rec.sink());
    auto ramp = std::make_shared<AudioClip>();
    ramp->samples = {0.1f, 0.2f, 0.3f};
    int bed = 0;
    mixer.play(&bed, ramp, 1, true);
    // Eight samples from a clip of three: two whole rounds and the first two of a third, with no
    // gap where the rounds join.
    mixer.advance(8.0 / AudioMixer::kSampleRate);
    EXPECT_EQ(rec.samples, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f, 0.2f}));
    mixer.advance(10.0);  // unheard stretches go round too
    EXPECT_TRUE(mixer.isPlaying(&bed));
    mixer.stop(&bed);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(AudioMixer, FrameTimesThatSplitSamplesLoseNone) {
    AudioMixer mixer;
    Recording rec;
    const auto listening = mixer.addSink(rec.sink());
    // A frame need not hold a whole number of samples, so the remainder has to carry over.
    // Dropping half a sample each frame, for example, would leave the total 300 short.
    for (int i = 0; i < 600; ++i) mixer.advance(1.0 / 60.0);
    EXPECT_NEAR(static_cast<double>(rec.samples.size()), 10.0 * AudioMixer::kSampleRate, 1.0);
}

TEST(AudioMixer, AClipOfAnotherRateKeepsItsLength) {
    AudioMixer mixer;
    int source = 0;
    // This clip has 22050 samples. Its length must come from its own rate, 22050 / 44100 = 0.5 s,
    // so it still plays at 0.49 s and is over at 0.51 s. No sink is attached: voices run on
    // without one.
    mixer.play(&source, tone(1, 0.5, 44100), 1);
    mixer.advance(0.49);
    EXPECT_TRUE(mixer.isPlaying(&source));
    mixer.advance(0.02);
    EXPECT_FALSE(mixer.isPlaying(&source));
}

TEST(AudioMixer, MutedItRendersSilenceAndLoudSumsAreClipped) {
    AudioMixer mixer;
    Recording rec;
    const auto listening = mixer.addSink(rec.sink());
    int s = 0;
    // One owner may have several voices at once. Together they reach 3 * 0.6 = 1.8, which is cut
    // to 1.
    for (int i = 0; i < 3; ++i) mixer.play(&s, tone(0.6f, 1), 1);
    mixer.advance(0.01);
    EXPECT_FLOAT_EQ(rec.samples.front(), 1.0f);
    mixer.setListenerVolume(0);
    mixer.advance(0.01);
    EXPECT_FLOAT_EQ(rec.samples.back(), 0.0f);
}

TEST(AudioMixer, EverySinkHearsEveryBlockUntilItIsRemoved) {
    AudioMixer mixer;
    Recording speakers, file;
    const auto playing = mixer.addSink(speakers.sink());
    auto recording = mixer.addSink(file.sink());
    int s = 0;
    mixer.play(&s, tone(0.25f, 1), 1);
    mixer.advance(0.1);
    EXPECT_EQ(speakers.samples, file.samples);
    ASSERT_FALSE(file.samples.empty());
    EXPECT_FLOAT_EQ(file.samples.front(), 0.25f) << "each sink gets the mix, not a share of it";

    recording.disconnect();
    mixer.advance(0.1);
    // Both stretches are equally long, so the removed sink holds exactly the first half of what
    // the other heard.
    EXPECT_EQ(file.samples.size(), speakers.samples.size() / 2);
    EXPECT_TRUE(mixer.hasSink());
}

// The window's speakers may close after the engine and its mixer have gone.
TEST(AudioMixer, AConnectionThatOutlivesItsMixerHasNothingToDetach) {
    Recording rec;
    AudioMixer::Connection speakers;
    {
        // The inner scope ends the mixer while its connection lives on and a voice is still
        // playing.
        AudioMixer mixer;
        speakers = mixer.addSink(rec.sink());
        int s = 0;
        mixer.play(&s, tone(0.25f, 1), 1);
        mixer.advance(0.1);
    }
    speakers.disconnect();
    EXPECT_FALSE(rec.samples.empty());
}

class AudioSourceTest : public EngineTest {};

TEST_F(AudioSourceTest, ASourcesVolumeAndStopReachWhatItPlaysAndWhatItLeavesPlaysOut) {
    Recording rec;
    Engine& engine = engine_;
    const auto listening = engine.audio().addSink(rec.sink());
    GameObject& o = load([](Scene&) {}).createObject("Speaker");
    auto& source = o.addComponent<AudioSource>();
    source.playOneShot(tone(0.8f, 1));
    engine.frame(0.05f);
    // The sound is already playing, so the new volume has to reach the running voice: 0.8 * 0.5 =
    // 0.4 in the next frame.
    source.setVolume(0.5f);
    engine.frame(0.05f);
    EXPECT_FLOAT_EQ(rec.samples.front(), 0.8f);
    EXPECT_FLOAT_EQ(rec.samples.back(), 0.4f);
    source.stop();
    EXPECT_FALSE(source.isPlaying());

    // A source that goes with its scene (a button whose press loads the
    // next) leaves its sound to play out, out of reach of any later source.
    source.playOneShot(tone(0.8f, 0.2));
    scene().destroy(o);
    engine.frame(0.05f);
    EXPECT_EQ(engine.audio().voiceCount(), 1u);
    EXPECT_FLOAT_EQ(rec.samples.back(), 0.4f);
    auto& next = scene().createObject("Next Speaker").addComponent<AudioSource>();
    // Stopping a new source must leave the abandoned voice alone, even if the new component were
    // to get the old one's address.
    next.stop();
    EXPECT_FALSE(next.isPlaying());
    EXPECT_EQ(engine.audio().voiceCount(), 1u);
    // With the 0.05 s already played this makes 0.25 s, past the clip's 0.2 s.
    engine.frame(0.2f);
    EXPECT_EQ(engine.audio().voiceCount(), 0u) << "and ends with its clip";

    // A loop has no end to play out to: it stops with its source.
    auto& bed = scene().createObject("Bed").addComponent<AudioSource>();
    bed.playLooped(tone(0.3f, 0.1));
    // Five times the clip's length, so only a loop can still be playing.
    engine.frame(0.5f);
    EXPECT_TRUE(bed.isPlaying());
    scene().destroy(bed.gameObject());
    engine.frame(0.05f);
    EXPECT_EQ(engine.audio().voiceCount(), 0u);
}

}  // namespace
}  // namespace kr::test
