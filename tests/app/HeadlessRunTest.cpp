#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/HeadlessRun.h"
#include "content/Teams.h"
#include "match/Difficulty.h"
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
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern
        // holds the real path only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string err;  // what the last run told the person running it

    // The menu's scripted player picks Monsoon Mongoose and Saffron Stallions
    // unless a test asks for other teams.
    std::optional<int> teamA = 0, teamB = 1;

    bool novice = false;  // the novice plays the player's side
    std::optional<Difficulty> difficulty;

    std::string run(bool autoplay, float halfLength = 5, bool json = false, std::uint64_t seed = 1,
                    std::optional<double> seconds = {}, bool stats = false) {
        Options options;
        options.novice = novice;
        options.difficulty = difficulty;
        options.teamA = teamA;
        options.teamB = teamB;
        options.json = json;
        options.stats = stats;
        options.seed = seed;
        options.headless = true;
        options.autoplay = autoplay;
        options.halfLength = halfLength;
        options.seconds = seconds;
        options.dataDir = dir.string();
        std::ostringstream out, notes;
        EXPECT_EQ(runHeadless(options, out, notes), 0);
        err = notes.str();
        return out.str();
    }
    int stored(const std::string& key) {
        Log log;
        log.setEcho(false);
        SettingsStore store(std::make_unique<FileSettingsBackend>(dir), log);
        return store.getInt(key);
    }
};

// "Monsoon Mongoose 4 - 12 Saffron Stallions" after `label` in `out`.
std::optional<std::pair<int, int>> scoreAfter(const std::string& out, const std::string& label) {
    // Both names are fixed, so this fits only runs with the fixture's default teams. The label
    // enters the pattern unescaped and must hold no characters special to a regex.
    const std::regex line(label + R"re(Monsoon Mongoose (\d+) - (\d+) Saffron Stallions\n)re");
    std::smatch m;
    if (!std::regex_search(out, m, line)) return std::nullopt;
    return std::pair{std::stoi(m[1]), std::stoi(m[2])};
}

TEST_F(HeadlessRunTest, AutoplayPlaysBothHalvesAndPrintsTheEndScreen) {
    const std::string out = run(true, 40);
    // Each half's score as it ended, in order, then the match's totals by
    // kind, the result and the raids' events, with the teams' names only.
    std::size_t at = 0;
    for (const char* line :
         {"1st Half\n", "End of the 1st half: Monsoon Mongoose ", "2nd Half\n",
          "End of the 2nd half: Monsoon Mongoose ", "Match result: Monsoon Mongoose ",
          "  Monsoon Mongoose: ", "  Saffron Stallions: ", "Raids: "}) {
        // The search starts where the previous line was found, so a line printed too early counts
        // as missing.
        const std::size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing '" << line << "' in\n" << out;
        at = found;
    }
    EXPECT_TRUE(out.find("You won") != std::string::npos ||
                out.find("You lost") != std::string::npos ||
                out.find("A draw") != std::string::npos)
        << out;
    EXPECT_EQ(out.find("Team A"), std::string::npos) << out;
    EXPECT_EQ(out.find("Team B"), std::string::npos) << out;
    const auto first = scoreAfter(out, "End of the 1st half: ");
    const auto second = scoreAfter(out, "End of the 2nd half: ");
    const auto match = scoreAfter(out, "Match result: ");
    ASSERT_TRUE(first && second && match) << out;
    // The match line must be the sum of the two half lines: halves of 4 - 12 and 6 - 3 need a
    // match of 10 - 15.
    EXPECT_EQ(first->first + second->first, match->first) << out;
    EXPECT_EQ(first->second + second->second, match->second) << out;
    EXPECT_EQ(err, "") << "the scripted player plays: nothing to warn about";
    EXPECT_EQ(stored("Fresh Game"), 1);
    EXPECT_EQ(stored("GameHalfIndex"), 0);
}

TEST_F(HeadlessRunTest, JsonIsOneObjectAndTheSameSeedPlaysTheSameMatch) {
    const std::string first = run(true, 40, true, 5);
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1) << first;
    const std::regex shape(
        R"re(\{"rules":"classic","teamA":\{"name":"Monsoon Mongoose","total":\d+,"raid":\d+,"tackle":\d+,"allout":\d+,)re"
        R"re("raids":\{"total":\d+,"scored":\d+,"empty":\d+,"held":\d+,"doOrDieOut":\d+,"timeOut":\d+\}\},)re"
        R"re("teamB":\{"name":"Saffron Stallions","total":\d+,"raid":\d+,"tackle":\d+,"allout":\d+,)re"
        R"re("raids":\{"total":\d+,"scored":\d+,"empty":\d+,"held":\d+,"doOrDieOut":\d+,"timeOut":\d+\}\},)re"
        R"re("result":"(won|lost|draw)","difficulty":"normal","autoplay":"expert",)re"
        R"re("events":\{"touches":\d+,"bonuses":\d+,"emptyRaids":\d+,"tackles":\d+,"allOuts":\d+,)re"
        R"re("doOrDieOuts":\d+,"superRaids":\d+,"superTackles":\d+\}\}\n)re");
    EXPECT_TRUE(std::regex_match(first, shape)) << first;
    EXPECT_EQ(run(true, 40, true, 5), first) << "same seed, same match, byte for byte";
    std::set<std::string> others;
    for (std::uint64_t seed : {6, 7, 8}) others.insert(run(true, 40, true, seed));
    others.insert(first);
    EXPECT_GT(others.size(), 1u) << "different seeds play different matches";
}

// --stats adds the run's figures to the same object; the match is the same.
TEST_F(HeadlessRunTest, StatsAddTheRunsFiguresAndChangeNothingElse) {
    const std::string plain = run(true, 40, true, 5);
    const std::string withStats = run(true, 40, true, 5, {}, true);
    const std::regex shape(
        R"re((\{.*"events":\{[^}]*\}),"stats":\{"simulatedSeconds":([0-9.]+),"frames":(\d+),)re"
        R"re("wallSeconds":([0-9.]+),"peakRssBytes":(\d+),"phases":\{"input":([0-9.]+),)re"
        R"re("start":([0-9.]+),"physics":([0-9.]+),"update":([0-9.]+),"routines":([0-9.]+),)re"
        R"re("animation":([0-9.]+),"lateUpdate":([0-9.]+),"endOfFrame":([0-9.]+)\}\}\}\n)re");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(withStats, m, shape)) << withStats;
    EXPECT_EQ(m[1].str() + "}\n", plain) << "the match's own figures stay as they are";
    const double frames = std::stod(m[3]);
    EXPECT_NEAR(std::stod(m[2]), frames / 60, 1e-3) << "game time is the frames' steps";
    EXPECT_GT(frames, 40 * 60) << "two halves of 40 s";
    EXPECT_GT(std::stod(m[4]), 0);
    EXPECT_GT(std::stod(m[5]), 1e6) << "a process takes more than a megabyte";
    double shares = 0;
    for (int i = 6; i <= 13; ++i) shares += std::stod(m[i]);
    EXPECT_NEAR(shares, 1, 0.01) << "the phases share the frames' time";
}

// The plain summary closes with where the frames' time went.
TEST_F(HeadlessRunTest, PlainSummaryEndsWithTheFramePhases) {
    const std::string out = run(true, 20);
    const std::regex last(
        R"re(\nFrame phases: input \d+%, start \d+%, physics \d+%, update \d+%, )re"
        R"re(routines \d+%, animation \d+%, late update \d+%, end of frame \d+% )re"
        R"re(\([0-9.]+ us a frame\)\n$)re");
    EXPECT_TRUE(std::regex_search(out, last)) << out;
}

// Every point of the match is of one kind: raid (touches and bonus),
// tackle or all-out, for either team, in whichever way the raids go.
// Each side's points add up by kind, and its raids by how they ended: every
// raid once, and each of the player's raiders out gives the computer a
// tackle point, as each computer raider held or out on its third empty
// raid gives the player one (a computer raid out of time keeps its
// raider in).
TEST_F(HeadlessRunTest, EveryTeamsBreakdownAddsUpToItsTotalOverSeededMatches) {
    const std::regex team(
        R"re("(teamA|teamB)":\{"name":"[^"]*","total":(\d+),"raid":(\d+),"tackle":(\d+),"allout":(\d+),)re"
        R"re("raids":\{"total":(\d+),"scored":(\d+),"empty":(\d+),"held":(\d+),"doOrDieOut":(\d+),"timeOut":(\d+)\}\})re");
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const std::string json = run(true, 30, true, seed);
        std::vector<std::vector<int>> sides;
        for (std::sregex_iterator m(json.begin(), json.end(), team), end; m != end; ++m) {
            std::vector<int> n;
            for (std::size_t i = 2; i < m->size(); ++i) n.push_back(std::stoi((*m)[i].str()));
            const int raids = n[4], scored = n[5], empty = n[6], held = n[7], out = n[8],
                      late = n[9];
            EXPECT_EQ(n[0], n[1] + n[2] + n[3])
                << "seed " << seed << ", " << (*m)[1] << ": " << json;
            EXPECT_EQ(raids, scored + empty + held + out + late) << "seed " << seed << ": " << json;
            EXPECT_GT(raids, 0) << json;
            sides.push_back(n);
        }
        ASSERT_EQ(sides.size(), 2u) << json;
        const std::vector<int>&a = sides[0], &b = sides[1];
        EXPECT_EQ(b[2], a[7] + a[8] + a[9])
            << "the computer's tackle points, seed " << seed << ": " << json;
        EXPECT_EQ(a[2], b[7] + b[8]) << "the player's tackle points, seed " << seed << ": " << json;
    }
}

// The novice plays whole matches by the pointer and keys alone: he raids
// and touches, his raids and the computer's are counted, and the level the
// run was asked for is the one played.
TEST_F(HeadlessRunTest, TheNovicePlaysWholeMatchesAtTheLevelAskedFor) {
    novice = true;
    const std::regex counted(
        R"re("teamA":\{[^{]*"raids":\{"total":(\d+),"scored":(\d+).*"teamB":\{[^{]*"raids":\{"total":(\d+),)re"
        R"re(.*"result":"(won|lost|draw)","difficulty":"([a-z]+)","autoplay":"novice","events":\{"touches":(\d+))re");
    for (const auto& [level, name] :
         {std::pair{Difficulty::Easy, "easy"}, std::pair{Difficulty::Hard, "hard"}}) {
        difficulty = level;
        const std::string json = run(true, 40, true, 4);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(json, m, counted)) << json;
        EXPECT_GT(std::stoi(m[1]), 1) << "his raids: " << json;
        EXPECT_GT(std::stoi(m[3]), 1) << "the computer's: " << json;
        EXPECT_GT(std::stoi(m[6]), 0) << "touches: " << json;
        EXPECT_EQ(m[5].str(), name);
        EXPECT_EQ(stored(kDifficultyKey), static_cast<int>(level)) << "kept in the settings";
    }
}

// A match stopped before its end screen still reports: the scores so far,
// the stored first half included once the second is on, and no result.
TEST_F(HeadlessRunTest, AMatchStoppedEarlyPrintsItsScoresSoFarAsUnfinished) {
    const std::regex shape(
        R"re(\{"rules":"classic","teamA":\{"name":"Monsoon Mongoose","total":(\d+),"raid":\d+,"tackle":\d+,"allout":\d+,)re"
        R"re("raids":\{[^}]*\}\},)re"
        R"re("teamB":\{"name":"Saffron Stallions","total":(\d+),"raid":\d+,"tackle":\d+,"allout":\d+,)re"
        R"re("raids":\{[^}]*\}\},)re"
        R"re("result":"unfinished","difficulty":"normal","autoplay":"expert","events":\{[^}]*\}\}\n)re");
    struct Case {
        double seconds;
        bool inSecondHalf;
    };
    // The intro runs four seconds; then the menu's scripted player skips the
    // start video, picks and hands over to the match some ten seconds later.
    // A 20 s half of play lasts longer with its cards and celebrations, and
    // half time waits for its panel.
    constexpr double kMenu = 16;
    for (const Case c : {Case{kMenu + 12, false}, Case{kMenu + 56, true}}) {
        const std::string text = run(true, 20, false, 3, c.seconds);
        const auto soFar = scoreAfter(text, "Stopped before the end, the match so far: ");
        ASSERT_TRUE(soFar) << text;
        EXPECT_EQ(text.find("Match result"), std::string::npos) << text;
        EXPECT_EQ(text.find("2nd Half") != std::string::npos, c.inSecondHalf) << text;
        if (c.inSecondHalf) {
            const auto first = scoreAfter(text, "End of the 1st half: ");
            ASSERT_TRUE(first) << text;
            EXPECT_GE(soFar->first, first->first) << text;
            EXPECT_GE(soFar->second, first->second) << text;
        }
        const std::string json = run(true, 20, true, 3, c.seconds);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(json, m, shape)) << json;
        EXPECT_EQ(std::stoi(m[1]), soFar->first) << json << text;
        EXPECT_EQ(std::stoi(m[2]), soFar->second) << json << text;
        EXPECT_EQ(stored("GameHalfIndex"), 0) << "a stopped match is never resumed";
    }
}

TEST_F(HeadlessRunTest, WithoutAutoplayItSaysSoThenStopsAtTheHalfTimePanelAndQuitsCleanly) {
    const std::string out = run(false);
    // rfind from position 0 can match only at the very start, so the output has to begin with this
    // heading.
    EXPECT_EQ(out.rfind("1st Half\n", 0), 0u) << out;
    EXPECT_NE(out.find("End of the 1st half: "), std::string::npos) << out;
    EXPECT_EQ(out.find("2nd Half"), std::string::npos) << "nobody presses for the second half";
    EXPECT_NE(out.find("Stopped before the end"), std::string::npos) << out;
    // Exactly one newline: the notes are a single line, and the next check wants the option named
    // in it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("--autoplay"), std::string::npos) << err;
    EXPECT_EQ(stored("GameHalfIndex"), 0) << "quitting mid-match never leaves a half to resume";
}

// The run goes through the menu: its scripted player steps the pickers to
// the teams asked for, or to two different ones the seed draws, and the
// menu's hand-over is what the match plays.
TEST_F(HeadlessRunTest, TheMenuPlayerPicksTheTeamsAskedForOrTwoDrawnFromTheSeed) {
    const std::regex names(
        R"re(\{"rules":"[a-z]+","teamA":\{"name":"([^"]+)",.*"teamB":\{"name":"([^"]+)",)re");
    struct Case {
        std::optional<int> a, b;
    };
    std::set<std::pair<std::string, std::string>> drawn;
    for (const Case c : {Case{3, 5}, Case{6, 2}, Case{4, {}}, Case{{}, 0}, Case{}}) {
        for (std::uint64_t seed : {1, 2, 3, 4}) {
            teamA = c.a;
            teamB = c.b;
            const std::string json = run(true, 10, true, seed);
            std::smatch m;
            ASSERT_TRUE(std::regex_search(json, m, names)) << json;
            EXPECT_NE(m[1], m[2]) << json;
            EXPECT_EQ(m[1], c.a ? teamAt(*c.a).name : m[1].str()) << json;
            EXPECT_EQ(m[2], c.b ? teamAt(*c.b).name : m[2].str()) << json;
            EXPECT_EQ(teamAt(stored("TeamA")).name, m[1]) << "the menu saved its pick";
            EXPECT_EQ(teamAt(stored("TeamB")).name, m[2]);
            if (!c.a && !c.b) drawn.insert({m[1], m[2]});
        }
    }
    EXPECT_GT(drawn.size(), 1u) << "other seeds draw other teams";
}

TEST_F(HeadlessRunTest, DamagedSettingsAreKeptAsideAndTheGameStartsClean) {
    // SetUp has already made the directory, so this changes nothing when it is there. The stream
    // below is a temporary, closed at the end of its statement, so the damaged file is complete
    // before the run opens it.
    fs::create_directories(dir);
    { std::ofstream(dir / "settings") << "GameHalfIndex=1\n\x01garbage"; }
    // Nine characters are the heading with its newline. The damaged file begins with a readable
    // half flag of 1, and the run must still open on the first half.
    EXPECT_EQ(run(true).substr(0, 9), "1st Half\n");
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("settings.corrupt-", 0) == 0) {
            ++kept;
            std::ifstream in(entry.path());
            std::stringstream bytes;
            bytes << in.rdbuf();
            // The bytes must be unchanged, readable first line included. The escape \x01 ends
            // before the g, which is no hex digit; a letter from a to f there would become part of
            // it.
            EXPECT_EQ(bytes.str(), "GameHalfIndex=1\n\x01garbage");
        }
    // The rest of the file name after the prefix is left open, so the test counts by prefix and
    // wants exactly one.
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(stored("Fresh Game"), 1);
}

}  // namespace
}  // namespace kr::test
