// A match saved as it ends plays again from its replay to the same result,
// and a replay that cannot be played is refused with one line.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/HeadlessRun.h"
#include "app/ReplayFiles.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

class ReplayRunTest : public ::testing::Test {
protected:
    fs::path dir;
    std::string err;
    int status = 0;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kabaddi-replay-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string run(Options options) {
        options.headless = true;
        options.json = true;
        if (!options.replay) options.dataDir = (dir / "data").string();
        std::ostringstream out, notes;
        status = runHeadless(options, out, notes);
        err = notes.str();
        return out.str();
    }
    Options match(std::uint64_t seed) {
        Options options;
        options.autoplay = true;
        options.seed = seed;
        options.halfLength = 20;
        options.teamA = 2;
        options.teamB = 5;
        return options;
    }
    Options replaying(const fs::path& file) {
        Options options;
        options.replay = file.string();
        return options;
    }
};

// The expert plays by calls on the match; the novice by the pointer and
// keys from inside the frames, which play again with him, not from the
// replay. A League match replays under League (its settings go with it);
// one recorded with no rules kept, as replays from before the choice were,
// plays Classic.
TEST_F(ReplayRunTest, AMatchSavedAsItEndsReplaysToTheSameResult) {
    struct Case {
        std::uint64_t seed;
        bool novice;
        std::optional<Rules> rules;
        const char* played;
    };
    for (const Case c : {Case{1, false, {}, "classic"}, Case{4, false, {}, "classic"},
                         Case{2, true, {}, "classic"}, Case{3, false, Rules::League, "league"}}) {
        Options recorded = match(c.seed);
        recorded.novice = c.novice;
        recorded.rules = c.rules;
        recorded.saveReplay = (dir / "match.replay").string();
        const std::string json = run(recorded);
        ASSERT_EQ(status, 0) << err;
        ASSERT_EQ(json.find("unfinished"), std::string::npos) << "played to its end: " << json;
        EXPECT_EQ(json.rfind(std::string("{\"rules\":\"") + c.played + '"', 0), 0) << json;
        EXPECT_EQ(run(replaying(dir / "match.replay")), json) << "seed " << c.seed;
        EXPECT_EQ(status, 0) << err;
        EXPECT_EQ(err, "");
    }
}

TEST_F(ReplayRunTest, AMatchStoppedEarlyReplaysToWhereItStopped) {
    Options recorded = match(2);
    recorded.seconds = 30;  // into the first half: the intro and the menu take about 16 s
    recorded.saveReplay = (dir / "early.replay").string();
    const std::string json = run(recorded);
    ASSERT_NE(json.find("\"result\":\"unfinished\""), std::string::npos) << json << err;
    EXPECT_EQ(run(replaying(dir / "early.replay")), json);
}

TEST_F(ReplayRunTest, WithoutAMatchThereIsNoReplayToWrite) {
    Options recorded = match(1);
    recorded.seconds = 2;  // the intro only
    recorded.saveReplay = (dir / "none.replay").string();
    run(recorded);
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("no match was played"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir / "none.replay"));
}

TEST_F(ReplayRunTest, AReplayThatCannotBePlayedIsRefusedInOneLine) {
    Options recorded = match(3);
    recorded.seconds = 25;
    recorded.saveReplay = (dir / "good.replay").string();
    run(recorded);
    ASSERT_EQ(status, 0) << err;
    std::string bytes;
    {
        std::ifstream in(dir / "good.replay", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto write = [&](const char* name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return dir / name;
    };
    std::string damaged = bytes;
    damaged[damaged.size() / 2] ^= 0x01;
    Replay foreign = std::get<Replay>(decodeReplay(bytes));
    foreign.version = "0.0+another";
    Replay badOptions = std::get<Replay>(decodeReplay(bytes));
    badOptions.options = {"--data-dir", "/"};
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);

    struct Case {
        fs::path file;
        const char* says;
    };
    const Case cases[] = {
        {write("damaged.replay", damaged), "damaged"},
        {write("foreign.replay", encodeReplay(foreign)), "made by version 0.0+another"},
        {write("options.replay", encodeReplay(badOptions)), "damaged"},
        {write("settings", "settings 1\n"), "not a replay"},
        {dir / "missing.replay", "cannot be read"},
        {dir, "not a file"},
        {dir / "pipe", "not a file"},
    };
    for (const Case& c : cases) {
        const std::string out = run(replaying(c.file));
        EXPECT_EQ(status, 1) << c.file;
        EXPECT_EQ(out, "") << "nothing played";
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_NE(err.find(c.file.filename().string()), std::string::npos) << "names the file";
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

}  // namespace
}  // namespace kr::test
