/*
 * Makes each of the game's sounds and checks the samples themselves: name, rate, length, loudness,
 * peaks and ends. One table of cases at the bottom feeds both tests, so a sound added there gets
 * all the checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/Sounds.h"
#include "platform/media/AudioMixer.h"

namespace kr::test {
namespace {

struct SoundCase {
    const char* name;
    AudioClipRef (*make)();
    double shortest, longest;  // seconds
};

// GoogleTest finds this by its name and uses it to show a failing case by the sound's name instead
// of its raw bytes.
void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

// The root of the mean square: 0.3 and -0.4 give sqrt(0.25 / 2), about 0.35. An empty list would
// divide zero by zero, so the caller checks for that first.
float rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

class Sounds : public ::testing::TestWithParam<SoundCase> {};

// Heard, not clipped, as long as its moment, and without a click at either end.
TEST_P(Sounds, IsAudibleUnclippedOfItsLengthAndEndsSoftly) {
    const SoundCase& c = GetParam();
    const AudioClipRef clip = c.make();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, c.name);
    EXPECT_EQ(clip->sampleRate, AudioMixer::kSampleRate);
    EXPECT_GE(clip->length(), c.shortest);
    EXPECT_LE(clip->length(), c.longest);
    ASSERT_FALSE(clip->samples.empty());
    for (float s : clip->samples) {
        // ASSERT rather than EXPECT, so a broken clip stops at its first bad sample instead of
        // reporting thousands.
        ASSERT_TRUE(std::isfinite(s));
        ASSERT_LE(std::abs(s), 1.0f);
    }
    EXPECT_GT(rms(clip->samples), 0.02f) << "there is sound in it";
    // A clip that starts or stops far from zero makes a jump in the signal, which is heard as a
    // click.
    EXPECT_LT(std::abs(clip->samples.front()), 0.05f);
    EXPECT_LT(std::abs(clip->samples.back()), 0.01f);
}

TEST_P(Sounds, IsTheSameEveryTimeItIsMade) {
    // Two separate calls must agree sample for sample, so a sound may not draw on anything that
    // changes between calls.
    EXPECT_EQ(GetParam().make()->samples, GetParam().make()->samples);
}

INSTANTIATE_TEST_SUITE_P(Content, Sounds,
                         ::testing::Values(SoundCase{"Whistle", sounds::whistle, 0.3, 1.0},
                                           SoundCase{"Touch", sounds::touch, 0.05, 0.3},
                                           SoundCase{"Hold", sounds::hold, 0.2, 0.8},
                                           SoundCase{"Crowd Cheer", sounds::crowdCheer, 1.5, 3.0},
                                           SoundCase{"Crowd Groan", sounds::crowdGroan, 1.0, 2.5},
                                           SoundCase{"Buzzer", sounds::buzzer, 0.5, 1.5},
                                           SoundCase{"Button Click", sounds::buttonClick, 0.01,
                                                     0.1}),
                         [](const auto& info) {
                             // Test names may not contain spaces, so "Crowd Cheer" becomes
                             // "CrowdCheer".
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace kr::test
