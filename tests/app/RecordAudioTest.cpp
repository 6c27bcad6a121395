/*
 * Plays a short seeded match headless while recording its sound to a WAV file, then plays the same
 * match again in this process to learn at which sample each touch, hold and whistle starts. The
 * level of each clip is measured in the recording at those samples, so the file is checked against
 * a run that notes its moments itself. This holds as long as both runs get the same seed, half
 * length and scripted player. A difference in any of them would shift the moments and compare the
 * file with another match.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameEngine.h"
#include "app/HeadlessRun.h"
#include "content/Sounds.h"
#include "match/GameManager.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/media/AudioSource.h"
#include "raid/PlayerController.h"
#include "raid/TeamBRaiderController.h"
#include "scenes/behaviours/RaidCloser.h"
#include "selfplay/Autoplay.h"
#include "selfplay/MatchReport.h"
#include "selfplay/MatchStats.h"
#include "tests/platform/media/Listening.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

// The samples of a 16-bit mono WAV file, in -1..1; empty if it is not one.
std::vector<float> readWav(const fs::path& file, int& sampleRate) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string b = bytes.str();
    // WAV numbers are little-endian: bytes 0x34 0x12 read as 0x1234. The cast to unsigned char
    // keeps a byte above 127 from being sign-extended into the high bits. Nothing here checks the
    // range.
    auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(b[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 8;
    };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    // 44 bytes is the smallest usual PCM file: 12 of RIFF header, 8 + 16 of format chunk and 8 of
    // data header. The size is tested first, so the later reads of the header have bytes to look
    // at.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return {};
    std::vector<float> samples;
    // Chunks follow one another after the 12-byte header, each an id of 4 bytes, a size of 4 and
    // then its content. Chunks with other ids are stepped over.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = u32(at + 4);
        if (id == "fmt ") {
            // The three fields are the format (1 is PCM), the channel count and the bits per
            // sample.
            if (u16(at + 8) != 1 || u16(at + 10) != 1 || u16(at + 22) != 16) return {};
            sampleRate = static_cast<int>(u32(at + 12));
        } else if (id == "data") {
            // Bounded both by the size the chunk claims and by the end of the file, so a claim
            // longer than the file yields just the samples that are there. Dividing by 32768 maps
            // -32768 to -1 and 32767 to just under 1.
            for (std::size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2)
                samples.push_back(static_cast<float>(static_cast<std::int16_t>(u16(i))) / 32768.0f);
        }
        // A chunk of odd size is followed by a padding byte that its size leaves out: a size of 5
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return samples;
}

// A sound that should have started at a sample of the run.
struct Cue {
    std::string what;
    // Serves as the sound's identity too: the tests compare this pointer with sounds::touch and
    // the others to tell the cues apart.
    AudioClipRef (*sound)();
    std::size_t at;
};

// The same seeded match as the headless run plays, in this process, with
// its moments noted where its sound is at each: the scripted player and
// the match's journal attached to each half as the run attaches them.
class SameMatch {
public:
    // Plays the whole match before it returns, so a finished object already has its cues. The
    // listener and the scene handler have to be in place before openGame, or scenes loaded by it
    // would go unnoticed.
    explicit SameMatch(const Options& options) : engine_(makeGameEngine(options)) {
        ears_ = std::make_unique<Listening>(engine_->audio());
        engine_->scenes().sceneLoaded.add([this, options](Scene& scene) {
            addMenuPlayer(scene, options);
            attach(scene);
        });
        openGame(*engine_);
        // Stops when the match reports its end, or after 36000 frames (ten minutes of game time)
        // so that a match that hangs fails the test instead of blocking it. report_ stays null
        // until the match scene has loaded.
        for (int frame = 0; frame < 60 * 600 && !(report_ && report_->finished()); ++frame)
            engine_->frame(1.0f / 60.0f);
    }
    // In the order the hooks fired, which the tests rely on when they take the first whistle or
    // the last cue.
    std::vector<Cue> cues;
    float effectsVolume = 0;

private:
    void attach(Scene& scene) {
        if (scene.index() != kMatchScene) return;
        GameObject& players = scene.createObject("Console Players");
        players.addComponent<Autoplay>();
        players.addComponent<MatchStats>(stats_);
        // The report writes to a stream nobody reads; it is wanted here for finished(), which ends
        // the loop in the constructor.
        report_ = &players.addComponent<MatchReport>(quiet_, true);
        note(scene.findComponent<PlayerController>()->playerToched, "touch", sounds::touch);
        note(scene.findComponent<TeamBRaiderController>()->playerToched, "touch", sounds::touch);
        for (RaidCloser* closer : scene.findComponents<RaidCloser>())
            note(closer->caught, "hold", sounds::hold);
        note(scene.findComponent<GameManager>()->firstHalf, "first half's end", sounds::whistle);
        note(scene.findComponent<GameManager>()->gameOver, "second half's end", sounds::whistle);
        effectsVolume = scene.find("Match Sound")->getComponent<AudioSource>()->volume();
    }
    void note(Hook<>& hook, const char* what, AudioClipRef (*sound)()) {
        // The sample is read when the hook fires, not when it is attached.
        hook.add([this, what, sound] { cues.push_back({what, sound, ears_->now()}); });
    }

    // Declared before ears_, which is built on this engine's audio, so that it is destroyed after
    // it.
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Listening> ears_;
    MatchStatsTotal stats_;
    std::ostringstream quiet_;
    MatchReport* report_ = nullptr;
};

class RecordAudioTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kabaddi-sound-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Shared by both runs so that their matches agree. Each run passes its own data folder name,
    // which keeps state saved by one from reaching the other.
    Options match(const std::string& dataDir) {
        Options options;
        options.headless = true;
        options.autoplay = true;
        options.json = true;
        options.seed = 4;
        options.halfLength = 30;
        options.dataDir = (dir / dataDir).string();
        return options;
    }
};

TEST_F(RecordAudioTest, AHeadlessMatchRecordsItsTouchesHoldsAndTheWhistlesAtTheHalvesEnds) {
    Options options = match("run");
    options.recordAudio = (dir / "match.wav").string();
    std::ostringstream out, err;
    ASSERT_EQ(runHeadless(options, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // readWav sets the rate when it meets a valid format chunk, so a file it rejects leaves 0 here
    // and fails the check below.
    int rate = 0;
    const std::vector<float> wav = readWav(dir / "match.wav", rate);
    ASSERT_EQ(rate, AudioMixer::kSampleRate);

    const SameMatch same(match("same"));
    int touches = 0, holds = 0, ends = 0;
    for (const Cue& cue : same.cues) {
        touches += cue.sound == sounds::touch ? 1 : 0;
        holds += cue.sound == sounds::hold ? 1 : 0;
        ends += cue.sound == sounds::whistle ? 1 : 0;
    }
    ASSERT_GT(touches, 0) << "the seed's match has a touch";
    ASSERT_GT(holds, 0) << "and a hold";
    ASSERT_EQ(ends, 2) << "and both halves end";
    ASSERT_GT(wav.size(), same.cues.back().at + sounds::kept(sounds::whistle)->samples.size())
        << "the last whistle plays out in the file";
    // The samples in one frame of a 60 Hz run.
    constexpr std::size_t frame = AudioMixer::kSampleRate / 60;
    for (const Cue& cue : same.cues) {
        const AudioClip& clip = *sounds::kept(cue.sound);
        const std::string when =
            cue.what + " at " + std::to_string(static_cast<double>(cue.at) / rate) + " s";
        // The two checks pin the start to the frame: the clip is found at its cue at about the
        // effects volume, and looking one frame later finds hardly any of it.
        EXPECT_NEAR(levelAt(wav, clip, cue.at), same.effectsVolume, 0.2f) << when;
        EXPECT_LT(levelAt(wav, clip, cue.at + frame), 0.2f) << when << ": not a frame later";
    }
}

// A run stopped a moment after the first half's end (--seconds) still has
// that half's whistle whole in its file: what sounds at the end plays out.
TEST_F(RecordAudioTest, ARunStoppedAsAHalfEndsLetsItsWhistlePlayOut) {
    const SameMatch same(match("same"));
    // Cues are in order of time, so the first whistle is the one at the first half's end.
    const auto end = std::find_if(same.cues.begin(), same.cues.end(),
                                  [](const Cue& c) { return c.sound == sounds::whistle; });
    ASSERT_NE(end, same.cues.end());
    Options options = match("run");
    // Turns the cue's sample into seconds and adds a tenth, so the run is told to stop while the
    // whistle is still sounding.
    options.seconds = static_cast<double>(end->at) / AudioMixer::kSampleRate + 0.1;
    options.recordAudio = (dir / "stopped.wav").string();
    std::ostringstream out, err;
    ASSERT_EQ(runHeadless(options, out, err), 0) << err.str();
    int rate = 0;
    const std::vector<float> wav = readWav(dir / "stopped.wav", rate);
    const AudioClip& whistle = *sounds::kept(sounds::whistle);
    ASSERT_GE(wav.size(), end->at + whistle.samples.size()) << "the whistle is not cut off";
    // An upper bound as well: the file may run on for less than two seconds from the whistle's
    // start.
    EXPECT_LT(wav.size(), end->at + 2 * AudioMixer::kSampleRate) << "and the file ends soon after";
    EXPECT_NEAR(levelAt(wav, whistle, end->at), same.effectsVolume, 0.2f);
}

TEST_F(RecordAudioTest, AFileThatCannotBeMadeIsSaidAndTheRunFails) {
    Options options = match("run");
    // The parent folder does not exist, so the file cannot be created.
    options.recordAudio = (dir / "no such folder" / "match.wav").string();
    std::ostringstream out, err;
    EXPECT_EQ(runHeadless(options, out, err), 1);
    const std::string said = err.str();
    EXPECT_NE(said.find("cannot record the sound"), std::string::npos) << said;
    // One newline means the failure is told in a single line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(out.str(), "") << "nothing played";
}

}  // namespace
}  // namespace kr::test
