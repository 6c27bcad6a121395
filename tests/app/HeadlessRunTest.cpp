#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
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

    std::string run(bool autoplay, float halfLength = 5, bool json = false,
                    std::uint64_t seed = 1) {
        Options options;
        options.json = json;
        options.seed = seed;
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

TEST_F(HeadlessRunTest, AutoplayPlaysBothHalvesAndPrintsTheEndScreen) {
    const std::string out = run(true, 40);
    // The halves in order, then the end screen's totals and the result.
    std::size_t at = 0;
    for (const char* line : {"1st Half\n", "Half time: Team A ", "2nd Half\n",
                             "  first half, Team A: ", "Full time: Team A ", "Match result\n",
                             "  Monsoon Mongoose: ", "  Saffron Stallions: "}) {
        const std::size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing '" << line << "' in\n" << out;
        at = found;
    }
    EXPECT_TRUE(out.find("You won") != std::string::npos ||
                out.find("You lost") != std::string::npos ||
                out.find("A draw") != std::string::npos)
        << out;
    EXPECT_EQ(stored("Fresh Game"), 1);
    EXPECT_EQ(stored("GameHalfIndex"), 0);
}

TEST_F(HeadlessRunTest, JsonIsOneObjectAndTheSameSeedPlaysTheSameMatch) {
    const std::string first = run(true, 40, true, 5);
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1) << first;
    const std::regex shape(
        R"re(\{"teamA":\{"name":"Monsoon Mongoose","total":\d+,"raid":\d+,"tackle":\d+,"allout":\d+\},)re"
        R"re("teamB":\{"name":"Saffron Stallions","total":\d+,"raid":\d+,"tackle":\d+,"allout":\d+\},)re"
        R"re("result":"(won|lost|draw)"\}\n)re");
    EXPECT_TRUE(std::regex_match(first, shape)) << first;
    EXPECT_EQ(run(true, 40, true, 5), first) << "same seed, same match, byte for byte";
    std::set<std::string> others;
    for (std::uint64_t seed : {6, 7, 8}) others.insert(run(true, 40, true, seed));
    others.insert(first);
    EXPECT_GT(others.size(), 1u) << "different seeds play different matches";
}

// Every point of the match is of one kind: raid (touches and bonus),
// tackle or all-out, for either team, in whichever way the raids go.
TEST_F(HeadlessRunTest, EveryTeamsBreakdownAddsUpToItsTotalOverSeededMatches) {
    const std::regex team(
        R"re("(teamA|teamB)":\{"name":"[^"]*","total":(\d+),"raid":(\d+),"tackle":(\d+),"allout":(\d+)\})re");
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const std::string json = run(true, 60, true, seed);
        int teams = 0;
        for (std::sregex_iterator m(json.begin(), json.end(), team), end; m != end; ++m, ++teams) {
            const auto n = [&](int i) { return std::stoi((*m)[i].str()); };
            EXPECT_EQ(n(2), n(3) + n(4) + n(5))
                << "seed " << seed << ", " << (*m)[1] << ": " << json;
        }
        EXPECT_EQ(teams, 2) << json;
    }
}

TEST_F(HeadlessRunTest, WithoutAutoplayItStopsAtTheHalfTimePanelAndQuitsCleanly) {
    const std::string out = run(false);
    EXPECT_EQ(out.rfind("1st Half\n", 0), 0u) << out;
    EXPECT_EQ(out.find("2nd Half"), std::string::npos) << "nobody presses for the second half";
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
