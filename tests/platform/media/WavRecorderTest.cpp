/*
 * Records sound to WAV files and reads them back with a small parser of its own, so that the
 * recorder's output is held against the format and not against the recorder's own code. Some tests
 * hand samples straight to a recorder; the last records an engine's mixer while frames run. The
 * order is open, write, then finish, after which the file is read; a recorder destroyed without
 * finish must leave a whole file too. Files go to a directory that is made for each test and
 * removed after it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/media/AudioRecording.h"
#include "platform/media/AudioSource.h"
#include "platform/media/WavRecorder.h"
#include "platform/scene/Scene.h"
#include "tests/platform/EngineFixture.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

// A WAV file read back byte by byte, as another program would read it.
struct Wav {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    // Signed, so the two bytes 00 C0 come back as -16384.
    std::vector<std::int16_t> samples;
};

// Reads a little-endian number of up to four bytes by starting at the highest: bytes 22 56 give
// 0x56, then 0x5622 = 22050. The caller must make sure the bytes are there, as nothing is checked
// here.
std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// Nothing unless the file is a whole 16-bit PCM WAV whose sizes match its length.
std::optional<Wav> readWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which the length check below turns into
    // nothing.
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
    auto tag = [&](std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); };
    // The length comes first because the tags and numbers after it are read without a check of
    // their own; 44 bytes is the header this reader expects, with the data chunk right after the
    // format.
    if (b.size() < 44 || tag(0) != "RIFF" || tag(8) != "WAVE" || tag(12) != "fmt ") return {};
    // The RIFF size leaves out the tag and the size field themselves, hence the 8. Format 1 is
    // plain PCM.
    if (le(b, 4, 4) != b.size() - 8 || le(b, 20, 2) != 1 || tag(36) != "data") return {};
    const std::uint32_t dataBytes = le(b, 40, 4);
    if (dataBytes != b.size() - 44) return {};
    Wav wav;
    wav.channels = static_cast<int>(le(b, 22, 2));
    wav.sampleRate = static_cast<int>(le(b, 24, 4));
    wav.bitsPerSample = static_cast<int>(le(b, 34, 2));
    // Bytes per second: one channel of two bytes a sample, so a stereo file is refused here as
    // well.
    if (le(b, 28, 4) != static_cast<std::uint32_t>(wav.sampleRate * 2)) return {};
    for (std::size_t at = 44; at + 1 < b.size(); at += 2)
        wav.samples.push_back(static_cast<std::int16_t>(le(b, at, 2)));
    return wav;
}

class WavRecorderTest : public EngineTest {
protected:
    WavRecorderTest() {
        // The process id keeps test processes that run at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("kabaddi-wav-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    ~WavRecorderTest() override { fs::remove_all(dir_); }
    fs::path file(const char* name) const { return dir_ / name; }

    fs::path dir_;
};

TEST_F(WavRecorderTest, WritesSixteenBitMonoThatReadsBackAsWritten) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // Full scale is 32767 both ways, so -32768 does not occur. Halves round away from zero: 0.5 *
    // 32767 = 16383.5 becomes 16384. A NaN is written as silence.
    const std::vector<Case> cases = {
        {0.0f, 0},       {0.5f, 16384},      {-0.5f, -16384}, {1.0f, 32767},
        {-1.0f, -32767}, {1.5f, 32767},      {-3.0f, -32767},  // too loud: clipped
        {1e-6f, 0},      {std::nanf(""), 0},
    };
    std::vector<float> in;
    for (const Case& c : cases) in.push_back(c.in);

    std::string error;
    auto recorder = WavRecorder::open(file("block.wav"), 22050, error);
    ASSERT_TRUE(recorder) << error;
    recorder->write(in.data(), 3);  // in two blocks, as frames deliver them
    recorder->write(in.data() + 3, in.size() - 3);
    ASSERT_TRUE(recorder->finish(error)) << error;

    const auto wav = readWav(file("block.wav"));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->sampleRate, 22050);
    EXPECT_EQ(wav->bitsPerSample, 16);
    ASSERT_EQ(wav->samples.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(wav->samples[i], cases[i].out) << "sample " << cases[i].in;
}

TEST_F(WavRecorderTest, ARecorderLetGoUnfinishedStillLeavesAWholeFile) {
    std::string error;
    {
        auto recorder = WavRecorder::open(file("dropped.wav"), 8000, error);
        ASSERT_TRUE(recorder) << error;
        const float quarter = 0.25f;
        // Leaves the scope without finish, so the sizes in the header have to be settled as the
        // recorder is destroyed; readWav refuses a file whose sizes do not match its length.
        for (int i = 0; i < 100; ++i) recorder->write(&quarter, 1);
    }
    const auto wav = readWav(file("dropped.wav"));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->samples.size(), 100u);
}

TEST_F(WavRecorderTest, AFileThatCannotBeMadeIsRefusedWithItsName) {
    std::string error;
    // The directory in between is not created, so opening the file fails.
    const fs::path nowhere = file("no-such-dir") / "run.wav";
    EXPECT_FALSE(WavRecorder::open(nowhere, 22050, error));
    EXPECT_NE(error.find(nowhere.string()), std::string::npos) << error;
    EXPECT_FALSE(recordAudio(engine_.audio(), nowhere, error));
    EXPECT_FALSE(engine_.audio().hasSink()) << "a refused recording leaves the mixer alone";
}

// A pipe cannot be written over: the recording goes out as a stream whose
// header says it runs as long as a WAV file can, and it finishes whole.
TEST_F(WavRecorderTest, IntoAPipeItStreamsAndFinishesWhole) {
    const fs::path pipe = file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reading end has to be open first: opening a pipe for writing waits for a reader, and
    // this thread is both. O_NONBLOCK lets the reader open without a writer.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string error;
    auto recorder = WavRecorder::open(pipe, 8000, error);
    ASSERT_TRUE(recorder) << error;
    const std::vector<float> quarter(100, 0.25f);
    // The 200 bytes of samples and the header fit in the pipe's own buffer, so writing does not
    // wait for the read further down.
    recorder->write(quarter.data(), quarter.size());
    EXPECT_TRUE(recorder->finish(error)) << error;

    // Larger than the 244 bytes expected, so surplus output would show in the count.
    std::vector<unsigned char> b(1000);
    const ssize_t got = ::read(reader, b.data(), b.size());
    ::close(reader);
    ASSERT_EQ(got, 44 + 200);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // Decoded by hand because readWav would refuse a header that promises more than was sent.
    EXPECT_EQ(le(b, 40, 4), 0xFFFFFFFFu - 44) << "the longest length a WAV file can say";
    // The RIFF size also counts the header after its first 8 bytes: 44 - 8 = 36.
    EXPECT_EQ(le(b, 4, 4), le(b, 40, 4) + 36);
    EXPECT_EQ(static_cast<std::int16_t>(le(b, 44, 2)), 8192);
}

// Two seconds of fixed frames with a half-second sound at the start: the file
// holds the sound, then silence, and lasts exactly the time played.
TEST_F(WavRecorderTest, ARunRecordsItsSoundInFrameTime) {
    std::string error;
    // Attached before the sound starts, so that sample 0 of the file is the first sample of the
    // run.
    auto recording = recordAudio(engine_.audio(), file("run.wav"), error);
    ASSERT_TRUE(recording) << error;
    GameObject& speaker = load([](Scene&) {}).createObject("Speaker");
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(AudioMixer::kSampleRate / 2, 0.5f);
    clip->sampleRate = AudioMixer::kSampleRate;
    speaker.addComponent<AudioSource>().playOneShot(clip);
    engine_.time().setTimeScale(0);  // paused or not, sound follows the frames
    frames(120);
    ASSERT_TRUE(recording->finish(error)) << error;
    // Finishing also detaches the recording from the mixer, though the object is still alive.
    EXPECT_FALSE(engine_.audio().hasSink());

    const auto wav = readWav(file("run.wav"));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->sampleRate, AudioMixer::kSampleRate);
    ASSERT_NEAR(static_cast<double>(wav->samples.size()), 2.0 * AudioMixer::kSampleRate, 1.0);
    EXPECT_EQ(wav->samples[100], 16384);
    // The last sample of the sound and the first of the silence. Together they show that the sound
    // began at sample 0 and lasted exactly half a second.
    EXPECT_EQ(wav->samples[AudioMixer::kSampleRate / 2 - 1], 16384);
    EXPECT_EQ(wav->samples[AudioMixer::kSampleRate / 2], 0);
    EXPECT_EQ(wav->samples.back(), 0);
}

}  // namespace
}  // namespace kr::test
