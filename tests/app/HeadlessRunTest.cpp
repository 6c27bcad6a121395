#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/HeadlessRun.h"
#include "platform/Engine.h"
#include "platform/store/FileSettingsBackend.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

class HeadlessRunTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kabaddi-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string run(bool autoplay, float halfLength = 5) {
        Options options;
        options.headless = true;
        options.autoplay = autoplay;
        options.halfLength = halfLength;
        options.dataDir = dir.string();
        std::ostringstream out;
        EXPECT_EQ(runHeadless(options, out), 0);
        return out.str();
    }
    int stored(const std::string& key) {
        Log log;
        log.setEcho(false);
        SettingsStore store(std::make_unique<FileSettingsBackend>(dir), log);
        return store.getInt(key);
    }
};

TEST_F(HeadlessRunTest, AutoplayPlaysBothHalvesByTheClockAndLeavesNoHalfPending) {
    const std::string expected =
        "1st Half\n"
        "Half time: Team A 0 - 0 Team B\n"
        "2nd Half\n"
        "  first half, Team A: 0 (raid 0, tackle 0, all-out 0)\n"
        "  first half, Team B: 0 (raid 0, tackle 0, all-out 0)\n"
        "Full time: Team A 0 - 0 Team B\n";
    EXPECT_EQ(run(true), expected);
    EXPECT_EQ(run(true), expected) << "a second run on the same device plays the same";
    EXPECT_EQ(stored("Fresh Game"), 1);
    EXPECT_EQ(stored("GameHalfIndex"), 0);
}

TEST_F(HeadlessRunTest, WithoutAutoplayItStopsAtTheHalfTimePanelAndQuitsCleanly) {
    EXPECT_EQ(run(false), "1st Half\nHalf time: Team A 0 - 0 Team B\n");
    EXPECT_EQ(stored("GameHalfIndex"), 0) << "quitting mid-match never leaves a half to resume";
}

TEST_F(HeadlessRunTest, DamagedSettingsAreKeptAsideAndTheGameStartsClean) {
    fs::create_directories(dir);
    { std::ofstream(dir / "settings") << "GameHalfIndex=1\n\x01garbage"; }
    EXPECT_EQ(run(true).substr(0, 9), "1st Half\n");
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("settings.corrupt-", 0) == 0) {
            ++kept;
            std::ifstream in(entry.path());
            std::stringstream bytes;
            bytes << in.rdbuf();
            EXPECT_EQ(bytes.str(), "GameHalfIndex=1\n\x01garbage");
        }
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(stored("Fresh Game"), 1);
}

}  // namespace
}  // namespace kr::test
