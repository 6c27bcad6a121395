#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "match/Rules.h"
#include "tests/selfplay/JsonValue.h"

// Seeded matches played through the headless run with the raids written
// out, and every line of the record held against the rules of the match:
// what a tool of the player's own would check.

namespace kr::test {
namespace {

namespace fs = std::filesystem;

// What a set of rules says about the raids a checker reads.
struct RuleSet {
    const char* name;
    int allOutPoints;        // to the other side as a side goes all out
    bool revives;            // each point brings back the side's first player out
    bool bonusNeedsSix;      // the bonus line counts only against six or seven defenders
    bool allOutEndsTheHalf;  // a side all out ends the half; else it comes back whole
    int superTacklePoints;   // for a hold with three or fewer on the mat
    bool tieBreak;           // a match level at full time is settled by raids
};

// The game's own rules, and the professional leagues'.
constexpr RuleSet kClassic{"classic", 1, false, false, true, 1, false};
constexpr RuleSet kLeague{"league", 2, true, true, false, 2, true};

constexpr int kSquad = 7;
constexpr int kSuperTackleDefenders = 3;
constexpr int kTieBreakHalf = 3;            // the record's half for a tie-break's raids
constexpr int kTieBreakRaidsEach = 5;       // before a golden raid
constexpr int kTieBreakBonusDefenders = 6;  // the bonus counts as if this many defended

const char* sideName(int side) {
    return side == 0 ? "A" : "B";
}

// One half's state as the lines leave it: who is out on each side, in the
// order they went, and each side's empty raids in a row.
struct HalfState {
    std::array<std::vector<int>, 2> out;
    std::array<int, 2> empty{};
    bool over = false;  // a side went all out and the rules end the half
};

bool contains(const std::vector<int>& list, int slot) {
    return std::find(list.begin(), list.end(), slot) != list.end();
}

// Reads the lines of one match in order and notes every rule a line breaks,
// each note naming the line.
class RecordChecker {
public:
    explicit RecordChecker(const RuleSet& rules) : rules_(rules) {}

    void check(const JsonValue& line, bool lastOfItsHalf);
    // The board at the end, as the match's result gives it.
    void finish(int totalA, int totalB);
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void fail(const std::string& what) {
        problems_.push_back("line " + std::to_string(number_) + ": " + what);
    }
    void checkHalf(int half);
    void checkWhoPlayed(const JsonValue& line, int raiding);
    void checkPoints(const JsonValue& line, int raiding, bool mayBeCutOff);
    void checkEmptyRaids(const JsonValue& line, int raiding, bool raiderOut, bool mayBeCutOff);
    void applyOuts(const JsonValue& line);
    void checkRevivals(const JsonValue& line, const std::array<std::vector<int>, 2>& before);
    void checkAllOut(const JsonValue& line, const std::array<std::vector<int>, 2>& afterOuts);
    void checkTieBreakTurn(int raiding);

    const RuleSet& rules_;
    std::vector<std::string> problems_;
    int number_ = 0;
    int half_ = 0;
    HalfState state_;
    std::array<int, 2> score_{};
    int raidedFirst_ = -1;  // the side of the match's first raid
    std::array<int, 2> tieBreakRaids_{};
    bool tieBreakOver_ = false;  // decided on the five each or the golden raid
};

void RecordChecker::check(const JsonValue& line, bool lastOfItsHalf) {
    ++number_;
    checkHalf(line["half"].integer());
    const int raiding = line["side"].text == "A" ? 0 : 1;
    if (line["side"].text != "A" && line["side"].text != "B") fail("no raiding side");
    if (raidedFirst_ < 0) raidedFirst_ = raiding;
    if (half_ == kTieBreakHalf) checkTieBreakTurn(raiding);
    checkWhoPlayed(line, raiding);
    const bool raiderOut = !line["out"][sideName(raiding)].items.empty();
    // The half's last raid may have been cut off by its end: nothing
    // scored, nobody out, the count of empty raids as it was.
    const bool mayBeCutOff = lastOfItsHalf && !raiderOut && half_ != kTieBreakHalf;
    checkPoints(line, raiding, mayBeCutOff);
    checkEmptyRaids(line, raiding, raiderOut, mayBeCutOff);
    const std::array<std::vector<int>, 2> before = state_.out;
    applyOuts(line);
    const std::array<std::vector<int>, 2> afterOuts = state_.out;
    checkRevivals(line, before);
    checkAllOut(line, afterOuts);
}

// Halves in order; each starts with both sides whole and no empty raids.
// A tie-break comes only under rules that have one and only with the
// board level at full time.
void RecordChecker::checkHalf(int half) {
    const int last = rules_.tieBreak ? kTieBreakHalf : 2;
    if (half < half_ || half < 1 || half > last)
        fail("half " + std::to_string(half) + " out of order");
    if (half != half_) {
        if (half == kTieBreakHalf && score_[0] != score_[1])
            fail("a tie-break after full time at " + std::to_string(score_[0]) + "-" +
                 std::to_string(score_[1]));
        half_ = half;
        state_ = {};
        return;
    }
    if (state_.over) fail("a raid after an all-out that ended the half");
}

// The tie-break's raids alternate from the side that raided first in the
// match, five each; level after them, that side raids once more, the
// golden raid; and once it is decided no raid follows.
void RecordChecker::checkTieBreakTurn(int raiding) {
    const int played = tieBreakRaids_[0] + tieBreakRaids_[1];
    if (tieBreakOver_) fail("a tie-break raid after it was decided");
    const bool golden = played >= 2 * kTieBreakRaidsEach;
    const int due = golden || played % 2 == 0 ? raidedFirst_ : 1 - raidedFirst_;
    if (raiding != due)
        fail(std::string("tie-break raid by ") + sideName(raiding) + ", " + sideName(due) +
             "'s turn");
    ++tieBreakRaids_[static_cast<std::size_t>(raiding)];
    // The score as it stands after this line is checked in checkPoints;
    // the decision is read from the line's own score there.
    if (golden) tieBreakOver_ = true;
}

// The raider was in, the defenders counted are those in, and only players
// who were in were touched, held or put out.
void RecordChecker::checkWhoPlayed(const JsonValue& line, int raiding) {
    const int defending = 1 - raiding;
    const std::vector<int>& raidersOut = state_.out[static_cast<std::size_t>(raiding)];
    const std::vector<int>& defendersOut = state_.out[static_cast<std::size_t>(defending)];
    const JsonValue& raider = line["raider"];
    if (raider.isNull() || raider.integer() < 0 || raider.integer() >= kSquad)
        fail("no raider's slot");
    else if (contains(raidersOut, raider.integer()))
        fail("raider " + std::to_string(raider.integer()) + " was out");
    const int defenders = kSquad - static_cast<int>(defendersOut.size());
    if (line["defenders"].integer() != defenders)
        fail("defenders " + std::to_string(line["defenders"].integer()) + ", but " +
             std::to_string(defenders) + " were in");
    for (const char* list : {"touched", "heldBy"}) {
        std::vector<int> seen;
        for (int slot : line[list].integers()) {
            if (slot < 0 || slot >= kSquad || contains(defendersOut, slot) || contains(seen, slot))
                fail(std::string(list) + " names " + std::to_string(slot) + ", not a defender in");
            seen.push_back(slot);
        }
    }
    for (int slot : line["out"][sideName(defending)].integers())
        if (!contains(line["touched"].integers(), slot))
            fail("defender " + std::to_string(slot) + " out without a touch");
    const std::vector<int> raiderOut = line["out"][sideName(raiding)].integers();
    if (raiderOut.size() > 1 || (raiderOut.size() == 1 && raiderOut[0] != raider.integer()))
        fail("a raiding player out who was not the raider");
}

// Each side's points by kind as the rules give them, and the score after
// the raid the sum of every raid's points so far.
void RecordChecker::checkPoints(const JsonValue& line, int raiding, bool mayBeCutOff) {
    const int defending = 1 - raiding;
    const JsonValue& mine = line["points"][sideName(raiding)];
    const JsonValue& theirs = line["points"][sideName(defending)];
    const bool raiderOut = !line["out"][sideName(raiding)].items.empty();
    const bool returned = !raiderOut && !mayBeCutOff;
    const int defendersOut = static_cast<int>(line["out"][sideName(defending)].items.size());
    if (mine["touch"].integer() != defendersOut)
        fail("touch points " + std::to_string(mine["touch"].integer()) + " for " +
             std::to_string(defendersOut) + " out");
    const int facing =
        half_ == kTieBreakHalf ? kTieBreakBonusDefenders : line["defenders"].integer();
    const bool bonusCounts = !rules_.bonusNeedsSix || facing >= kSquad - 1;
    const int bonus = !raiderOut && line["line"].text == "bonus" && bonusCounts ? 1 : 0;
    const int given = mine["bonus"].integer();
    if (given != (returned ? bonus : 0) && !(mayBeCutOff && given == bonus))
        fail("bonus " + std::to_string(given) + " with the line " + line["line"].text);
    const bool held = !line["heldBy"].items.empty();
    const int tackle = !raiderOut ? 0
                       : held && line["defenders"].integer() <= kSuperTackleDefenders
                           ? rules_.superTacklePoints
                           : 1;
    if (theirs["tackle"].integer() != tackle)
        fail("tackle points " + std::to_string(theirs["tackle"].integer()) + ", the rules give " +
             std::to_string(tackle));
    if (mine["tackle"].integer() != 0 || theirs["touch"].integer() != 0 ||
        theirs["bonus"].integer() != 0)
        fail("points to a side that could not make them");
    for (int side = 0; side < 2; ++side) {
        const JsonValue& p = line["points"][sideName(side)];
        score_[static_cast<std::size_t>(side)] += p["touch"].integer() + p["bonus"].integer() +
                                                  p["tackle"].integer() + p["allout"].integer();
        if (line["score"][sideName(side)].integer() != score_[static_cast<std::size_t>(side)])
            fail(std::string("score ") + sideName(side) + " " +
                 std::to_string(line["score"][sideName(side)].integer()) +
                 ", but the raids add up to " +
                 std::to_string(score_[static_cast<std::size_t>(side)]));
    }
    if (half_ == kTieBreakHalf && tieBreakRaids_[0] + tieBreakRaids_[1] == 2 * kTieBreakRaidsEach &&
        score_[0] != score_[1])
        tieBreakOver_ = true;
}

// The raiding side's empty raids carry from its last raid; a raid begun
// at two is do-or-die; a return over the point line starts the count
// again, one without the bonus line adds one, and the third puts the
// raider out and starts it again; a raid that ends with the raider out
// otherwise leaves it as it was.
void RecordChecker::checkEmptyRaids(const JsonValue& line, int raiding, bool raiderOut,
                                    bool mayBeCutOff) {
    int& empty = state_.empty[static_cast<std::size_t>(raiding)];
    // Every raid of a tie-break is do-or-die, whatever went before.
    if (half_ == kTieBreakHalf) empty = 2;
    const int before = line["emptyBefore"].integer();
    const int after = line["emptyAfter"].integer();
    if (before != empty)
        fail("emptyBefore " + std::to_string(before) + ", but the side's last raid left " +
             std::to_string(empty));
    if (line["doOrDie"].boolean != (before == 2)) fail("doOrDie does not follow emptyBefore");
    const std::string& reached = line["line"].text;
    std::vector<int> allowed;
    if (raiderOut || mayBeCutOff) allowed.push_back(before);
    if (raiderOut && line["doOrDie"].boolean && reached == "none") allowed.push_back(0);
    if (!raiderOut) {
        // The bonus line is past the point line: a raider over it may or
        // may not have touched the point line on his way.
        const int counted = reached == "point" ? 1 : reached == "none" ? before + 1 : -1;
        if (counted >= 0 && counted < 3) allowed.push_back(counted);
        if (counted < 0) allowed.insert(allowed.end(), {before, 0});
    }
    if (!contains(allowed, after))
        fail("emptyAfter " + std::to_string(after) + " from " + std::to_string(before) +
             " with the line " + reached);
    empty = after;
}

void RecordChecker::applyOuts(const JsonValue& line) {
    for (int side = 0; side < 2; ++side)
        for (int slot : line["out"][sideName(side)].integers()) {
            std::vector<int>& out = state_.out[static_cast<std::size_t>(side)];
            if (contains(out, slot))
                fail(std::string(sideName(side)) + std::to_string(slot) + " out twice");
            else
                out.push_back(slot);
        }
}

// Nobody comes back who was not out, and, under rules that revive, the
// first out comes back first, one for each touch or tackle point while
// there are players out from before the raid (the bonus brings nobody
// back; a side all out comes back whole).
void RecordChecker::checkRevivals(const JsonValue& line,
                                  const std::array<std::vector<int>, 2>& before) {
    for (int side = 0; side < 2; ++side) {
        const std::vector<int> revived = line["revived"][sideName(side)].integers();
        if (!rules_.revives && !revived.empty()) fail("a revival under rules without them");
        // A point scored after a player of the side went out in the same
        // raid may bring him back too.
        const JsonValue& p = line["points"][sideName(side)];
        const auto earned = static_cast<std::size_t>(p["touch"].integer() + p["tackle"].integer());
        const std::size_t least = std::min(earned, before[static_cast<std::size_t>(side)].size());
        const std::size_t most =
            std::min(earned, state_.out[static_cast<std::size_t>(side)].size());
        const bool wentAllOut = !line["allOut"].isNull() && line["allOut"].text == sideName(side);
        if (rules_.revives && !wentAllOut && (revived.size() < least || revived.size() > most))
            fail(std::to_string(revived.size()) + " revived on " + sideName(side) + " for " +
                 std::to_string(earned) + " touch and tackle points");
        std::vector<int>& out = state_.out[static_cast<std::size_t>(side)];
        for (std::size_t i = 0; i < revived.size(); ++i) {
            if (!contains(out, revived[i])) {
                fail("revived " + std::to_string(revived[i]) + ", who was not out");
                continue;
            }
            if (i < before[static_cast<std::size_t>(side)].size() && out.front() != revived[i])
                fail("revived " + std::to_string(revived[i]) + " before " +
                     std::to_string(out.front()) + ", who went out first");
            out.erase(std::find(out.begin(), out.end(), revived[i]));
        }
    }
}

// A side whose last player went out in the raid (before any revival) is
// named all out (team A when both are), the other side scores its all-out
// points, and the rules either end the half or bring the side back whole.
void RecordChecker::checkAllOut(const JsonValue& line,
                                const std::array<std::vector<int>, 2>& afterOuts) {
    const JsonValue& named = line["allOut"];
    const bool aOut = afterOuts[0].size() >= kSquad;
    const bool bOut = afterOuts[1].size() >= kSquad;
    const std::string expected = aOut ? "A" : bOut ? "B" : "";
    if ((named.isNull() ? "" : named.text) != expected)
        fail("allOut " + (named.isNull() ? std::string("null") : named.text) + ", but " +
             (expected.empty() ? std::string("no side") : expected) + " went all out");
    for (int side = 0; side < 2; ++side) {
        const bool scores = !expected.empty() && expected != sideName(side);
        const int points = line["points"][sideName(side)]["allout"].integer();
        if (points != (scores ? rules_.allOutPoints : 0))
            fail(std::string("all-out points ") + std::to_string(points) + " to " + sideName(side));
    }
    if (expected.empty()) return;
    if (rules_.allOutEndsTheHalf) {
        state_.over = true;
        return;
    }
    if (!state_.out[expected == "A" ? 0 : 1].empty())
        fail(expected + " all out and not back whole");
}

void RecordChecker::finish(int totalA, int totalB) {
    if (rules_.tieBreak && half_ < kTieBreakHalf && score_[0] == score_[1])
        problems_.push_back("level at full time and no tie-break");
    if (half_ == kTieBreakHalf && !tieBreakOver_)
        problems_.push_back("the tie-break ended undecided");
    if (score_[0] != totalA || score_[1] != totalB)
        problems_.push_back("the raids add up to " + std::to_string(score_[0]) + "-" +
                            std::to_string(score_[1]) + ", the board says " +
                            std::to_string(totalA) + "-" + std::to_string(totalB));
}

// One seeded match's record and result, played headless as a person
// running the game with --events would.
struct PlayedMatch {
    std::vector<JsonValue> lines;
    std::vector<std::string> unreadable;
    JsonValue result;
};

PlayedMatch play(const fs::path& dir, const RuleSet& rules, std::uint64_t seed, float halfLength) {
    Options options;
    options.rules = rulesNamed(rules.name);
    options.headless = true;
    options.autoplay = true;
    options.json = true;
    options.seed = seed;
    options.halfLength = halfLength;
    options.dataDir = (dir / ("data" + std::to_string(seed))).string();
    options.events = (dir / ("raids" + std::to_string(seed) + ".jsonl")).string();
    std::ostringstream out, err;
    PlayedMatch match;
    EXPECT_EQ(runHeadless(options, out, err), 0) << err.str();
    if (auto result = JsonReader(out.str()).readWhole()) match.result = *result;
    std::ifstream in(*options.events);
    for (std::string text; std::getline(in, text);) {
        if (auto line = JsonReader(text).readWhole())
            match.lines.push_back(*line);
        else
            match.unreadable.push_back(text);
    }
    return match;
}

// The seeds are checked in blocks, so the test runners share them out.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeedsABlock = 2;  // the same paths, at the sanitizer's speed
#else
constexpr int kSeedsABlock = 25;
#endif
constexpr int kBlocks = 8;
constexpr float kShortHalf = 10;  // seconds: a few raids a half, an all-out now and then
// League seeds, all in the sanitizer's sample, whose short halves end level:
// the sample checks tie-breaks too, and says so if they stop coming.
constexpr int kTieBreakSeeds[] = {6, 10, 11, 12, 14, 16};

struct CheckedRules {
    const RuleSet* rules;
    int block;
};

class RaidRecordChecker : public ::testing::TestWithParam<CheckedRules> {
protected:
    fs::path dir;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kabaddi-checker-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_P(RaidRecordChecker, EveryLineOfSeededMatchesKeepsTheRules) {
    const RuleSet& rules = *GetParam().rules;
    const int first = GetParam().block * kSeedsABlock + 1;
    for (int seed = first; seed < first + kSeedsABlock; ++seed) {
        const PlayedMatch match = play(dir, rules, static_cast<std::uint64_t>(seed), kShortHalf);
        EXPECT_TRUE(match.unreadable.empty()) << "seed " << seed << ": " << match.unreadable[0];
        ASSERT_FALSE(match.lines.empty()) << "seed " << seed << ": no raids";
        const bool tieBreak =
            std::any_of(match.lines.begin(), match.lines.end(),
                        [](const auto& l) { return l["half"].integer() == kTieBreakHalf; });
        const bool pinned = std::find(std::begin(kTieBreakSeeds), std::end(kTieBreakSeeds), seed) !=
                            std::end(kTieBreakSeeds);
        if (rules.tieBreak && pinned) {
            EXPECT_TRUE(tieBreak) << "seed " << seed << " no longer goes to a tie-break";
        }
        RecordChecker checker(rules);
        for (std::size_t i = 0; i < match.lines.size(); ++i) {
            const bool last = i + 1 == match.lines.size() || match.lines[i + 1]["half"].integer() !=
                                                                 match.lines[i]["half"].integer();
            checker.check(match.lines[i], last);
        }
        checker.finish(match.result["teamA"]["total"].integer(),
                       match.result["teamB"]["total"].integer());
        for (const std::string& problem : checker.problems())
            ADD_FAILURE() << rules.name << " seed " << seed << ", " << problem;
        if (!checker.problems().empty()) return;
    }
}

std::vector<CheckedRules> blocksOf(const RuleSet& rules) {
    std::vector<CheckedRules> blocks;
    for (int b = 0; b < kBlocks; ++b) blocks.push_back({&rules, b});
    return blocks;
}

INSTANTIATE_TEST_SUITE_P(Classic, RaidRecordChecker, ::testing::ValuesIn(blocksOf(kClassic)),
                         [](const auto& info) {
                             return "Seeds" + std::to_string(info.param.block * kSeedsABlock + 1);
                         });
INSTANTIATE_TEST_SUITE_P(League, RaidRecordChecker, ::testing::ValuesIn(blocksOf(kLeague)),
                         [](const auto& info) {
                             return "Seeds" + std::to_string(info.param.block * kSeedsABlock + 1);
                         });

// A record that breaks the rules is caught: each fault alone, set into the
// second of an otherwise sound pair of raids.
struct Fault {
    const char* fault;  // empty: the sound record
    std::string from, to;
};

// The first raid of both fixtures: team A's raider puts out B's 2 and 5
// and comes home over the bonus line.
const std::string kTouchRaid =
    R"({"half":1,"clock":290,"side":"A","raider":3,"defenders":7,"touched":[2,5],"heldBy":[],)"
    R"("line":"bonus","emptyBefore":0,"emptyAfter":0,"doOrDie":false,)"
    R"("points":{"A":{"touch":2,"bonus":1,"tackle":0,"allout":0},)"
    R"("B":{"touch":0,"bonus":0,"tackle":0,"allout":0}},"out":{"A":[],"B":[2,5]},)"
    R"("revived":{"A":[],"B":[]},"allOut":null,"score":{"A":3,"B":0}})";

void expectEachCaught(const RuleSet& rules, const std::string& second,
                      std::initializer_list<Fault> faults, int totalA, int totalB) {
    for (const Fault& c : faults) {
        std::string line = second;
        if (!c.from.empty()) line.replace(line.find(c.from), c.from.size(), c.to);
        RecordChecker checker(rules);
        checker.check(*JsonReader(kTouchRaid).readWhole(), false);
        checker.check(*JsonReader(line).readWhole(), true);
        checker.finish(totalA, totalB);
        EXPECT_EQ(checker.problems().empty(), std::string(c.fault).empty())
            << rules.name << ", " << (*c.fault ? c.fault : "a sound record") << ": "
            << (checker.problems().empty() ? "nothing found" : checker.problems()[0]);
    }
}

TEST(RecordChecker, CatchesEachBrokenRule) {
    const std::string heldRaid =
        R"({"half":1,"clock":270,"side":"B","raider":4,"defenders":7,"touched":[],"heldBy":[1],)"
        R"("line":"point","emptyBefore":0,"emptyAfter":0,"doOrDie":false,)"
        R"("points":{"A":{"touch":0,"bonus":0,"tackle":1,"allout":0},)"
        R"("B":{"touch":0,"bonus":0,"tackle":0,"allout":0}},"out":{"A":[],"B":[4]},)"
        R"("revived":{"A":[],"B":[]},"allOut":null,"score":{"A":4,"B":0}})";
    expectEachCaught(kClassic, heldRaid,
                     {
                         {"", "", ""},
                         {"the raider was out", R"("raider":4)", R"("raider":5)"},
                         {"defenders miscounted", R"("defenders":7)", R"("defenders":6)"},
                         {"the score does not add up", R"("A":4,"B":0})", R"("A":5,"B":0})"},
                         {"a tackle point short", R"("tackle":1)", R"("tackle":0)"},
                         {"an empty raid lost", R"("emptyAfter":0)", R"("emptyAfter":1)"},
                         {"do-or-die announced wrongly", R"("doOrDie":false)", R"("doOrDie":true)"},
                         {"a revival under Classic", R"("revived":{"A":[],"B":[]})",
                          R"("revived":{"A":[2],"B":[]})"},
                         {"an all-out named that was not", R"("allOut":null)", R"("allOut":"A")"},
                         {"held by a slot not in the squad", R"("heldBy":[1])", R"("heldBy":[7])"},
                     },
                     4, 0);
}

// Under League: B's raider answers with a touch point, which brings back
// B's first out.
TEST(RecordChecker, CatchesEachBrokenLeagueRule) {
    const std::string answer =
        R"({"half":1,"clock":270,"side":"B","raider":4,"defenders":7,"touched":[1],"heldBy":[],)"
        R"("line":"point","emptyBefore":0,"emptyAfter":0,"doOrDie":false,)"
        R"("points":{"A":{"touch":0,"bonus":0,"tackle":0,"allout":0},)"
        R"("B":{"touch":1,"bonus":0,"tackle":0,"allout":0}},"out":{"A":[1],"B":[]},)"
        R"("revived":{"A":[],"B":[2]},"allOut":null,"score":{"A":3,"B":1}})";
    expectEachCaught(kLeague, answer,
                     {
                         {"", "", ""},
                         {"the second out back first", R"("B":[2]})", R"("B":[5]})"},
                         {"one back who was not out", R"("B":[2]})", R"("B":[3]})"},
                         {"a point that brought nobody back", R"("B":[2]})", R"("B":[]})"},
                         {"a tie-break with the board not level", R"("half":1)", R"("half":3)"},
                     },
                     3, 1);
}

}  // namespace
}  // namespace kr::test
