#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "frontend/SdlAudio.h"
#include "platform/Engine.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Scene.h"
#include "tests/platform/EngineFixture.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

// Picks SDL's sound driver for one test, as a player's machine would have it.
class SdlAudioTest : public EngineTest {
protected:
    // Environment variables belong to the whole process, so a driver left set here would leak into
    // whichever test runs next.
    ~SdlAudioTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        fs::remove(diskFile_);
    }
    void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    // SDL's "disk" driver: a sound card that writes what it plays to a file.
    void useDiskCard() {
        useDriver("disk");
        setenv("SDL_DISKAUDIOFILE", diskFile_.c_str(), 1);
    }
    std::vector<float> heardOnDisk() const {
        std::ifstream in(diskFile_, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        // Integer division keeps whole samples only: 10 bytes would give 2 floats, and the copy
        // below then stops at byte 8, inside the vector.
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::copy(bytes.begin(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(samples.size() * sizeof(float)),
                  reinterpret_cast<char*>(samples.data()));
        return samples;
    }
    // Frames at the pace of a window: the card plays while the game runs.
    void realFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.frame(kStep);
            // The card drains its queue in real time, while engine frames alone would finish
            // almost at once and leave it no time to play.
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
    }
    AudioSource& speaker() {
        return load([](Scene&) {}).createObject("Speaker").addComponent<AudioSource>();
    }

    // The process id keeps test processes running side by side from writing to the same file.
    fs::path diskFile_ = fs::temp_directory_path() / ("kabaddi-card-" + std::to_string(::getpid()));
};

TEST_F(SdlAudioTest, WhatTheMixerRendersReachesTheSoundCard) {
    useDiskCard();
    AudioSource& source = speaker();
    auto audio = startSdlAudio(engine_.audio(), engine_.log());
    ASSERT_TRUE(audio) << engine_.log().lines().back().text;
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(AudioMixer::kSampleRate / 5, 0.5f);  // 0.2 s
    source.playOneShot(clip);
    // Thirty frames last about half a second, enough for the 0.2 s clip and the silence ahead of
    // it.
    realFrames(30);
    EXPECT_LT(audio->queuedSeconds(), 0.3) << "the queue stays a few frames ahead";
    audio.reset();  // closes the card, which finishes its file

    const std::vector<float> heard = heardOnDisk();
    const auto first = std::find(heard.begin(), heard.end(), 0.5f);
    ASSERT_NE(first, heard.end()) << heard.size() << " samples, none of the clip";
    EXPECT_GT(first - heard.begin(), 0) << "a little silence first, so late frames do not crackle";
    // 0.5 has an exact float form, so equality works as long as the clip arrives unscaled. A
    // dropped or repeated block would change the count.
    const auto played = std::count(heard.begin(), heard.end(), 0.5f);
    EXPECT_EQ(played, AudioMixer::kSampleRate / 5) << "the whole clip, once";
    EXPECT_FALSE(engine_.audio().hasSink()) << "gone, the speakers no longer listen";
}

// Stopped (the window out of sight or out of focus) while the game plays
// on, the speakers let go of what is rendered meanwhile: back, the clip
// goes on from where it has got to, not from where it was stopped.
TEST_F(SdlAudioTest, NothingRenderedWhileStoppedIsHeardAfter) {
    useDiskCard();
    AudioSource& source = speaker();
    auto audio = startSdlAudio(engine_.audio(), engine_.log());
    ASSERT_TRUE(audio);
    // A rising line, so each sample heard says when in the clip it was.
    constexpr int kLength = AudioMixer::kSampleRate * 3;
    auto clip = std::make_shared<AudioClip>();
    for (int i = 0; i < kLength; ++i) clip->samples.push_back(0.9f * (i + 1) / kLength);
    source.playOneShot(clip);
    realFrames(20);  // the clip's first third of a second
    audio->pause(true);
    realFrames(30);  // half a second, never to be heard
    audio->pause(false);
    realFrames(20);
    audio.reset();

    std::vector<double> heardAt;  // seconds into the clip
    for (const float v : heardOnDisk())
        if (v > 0) heardAt.push_back(v / 0.9 * kLength / AudioMixer::kSampleRate);
    ASSERT_FALSE(heardAt.empty());
    const auto late =
        std::count_if(heardAt.begin(), heardAt.end(), [](double t) { return t > 0.4 && t < 0.77; });
    EXPECT_EQ(late, 0) << "samples of the time stopped heard after it";
    EXPECT_GT(heardAt.back(), 0.9) << "and the clip went on after";
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    useDriver("no-such-sound");
    AudioSource& source = speaker();
    EXPECT_FALSE(startSdlAudio(engine_.audio(), engine_.log()));
    int said = 0;
    for (const Log::Line& line : engine_.log().lines())
        said += line.text.find("the game runs silent") != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_EQ(engine_.log().errorCount(), 0);

    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(100, 0.5f);
    source.playOneShot(clip);
    // At common audio rates 100 samples last a few milliseconds, so two frames are plenty if
    // playback still advances with no card.
    frames(2);
    EXPECT_FALSE(source.isPlaying()) << "silent sounds still end";
}

}  // namespace
}  // namespace kr::test
