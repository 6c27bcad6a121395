/*
 * Checks that a recorded run survives being written to bytes and read back, stays small, and is
 * refused with a one-line reason when it cannot be played. One sample replay feeds the tests,
 * which encode it, in places after altering a field or a byte, and hand the bytes to the decoder.
 * The decoder answers with either a replay or a refusal, so two helpers unwrap the answer for the
 * side a test expects and turn the other side into a failure.
 */
#include "platform/replay/ReplayFile.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace kr::test {
namespace {

using Kind = InputEvent::Kind;

// A replay with one of everything a run hands in: pointers on the input's
// grid and off it, keys, going out of sight, a new screen size.
Replay aReplay() {
    Replay r;
    r.version = "1.2+abc";
    r.options = {"--autoplay", "--half-length", "40"};
    r.scene = 2;
    // The last word has all 64 bits set, so a narrower or signed path through the format would
    // change it.
    r.start.random = {1, 2, 3, 0xFFFFFFFFFFFFFFFFULL};
    r.start.gameTime = 17.383333;
    r.start.frameCount = 1043;
    // A negative value, the largest 32-bit int and a key with a line break in it: storage as plain
    // lines would split that key.
    r.start.settings = {{"TeamA", 3}, {"Player0", -7}, {"Big", 2147483647}, {"odd\nkey", 0}};
    r.start.screen = {2340, 1080, 3, {0, 0, 63, 141}};  // a notch on the left, a home bar
    r.start.heldKeys = {Key::Left};
    r.notes = {{"title", "Monsoon Mongoose 12 - 20 Copper Kites"}};
    r.steps = 500;
    // Steps never go down along the list, though events may share one. The refusal test picks
    // events by place: the wheels must stay at 6 and 7 and the resize last.
    r.input = {
        {1, {Kind::PointerPress, 0, {100.125f, 600}}},
        {1, {Kind::PointerMove, 0, {104.5f, 590.875f}}},
        {2, {Kind::PointerMove, 3, {1.0f / 3, -2}}},  // off the grid
        {2, {Kind::KeyPress, static_cast<int>(Key::H), {}}},
        {40, {Kind::KeyRelease, static_cast<int>(Key::H), {}}},
        {41, {Kind::PointerRelease, 0, {104.5f, 590.875f}}},
        {120, {Kind::Wheel, -3, {640.5f, 400.25f}}},  // the mouse's wheel turned down
        {121, {Kind::Wheel, 1, {1.0f / 3, 2}}},
        {300, {Kind::Background, 0, {}}},
        {500, {Kind::Resize, 0, {1080, 2340}, 2.625f, {141, 0, 63, 0}}},  // the phone turned
    };
    return r;
}

// A refusal is recorded as a failure without ending the test, and the empty replay returned then
// fails the caller's comparison too.
Replay decoded(const std::string& bytes, std::string_view version = {}) {
    auto read = decodeReplay(bytes, version);
    if (auto* refused = std::get_if<ReplayRefusal>(&read)) ADD_FAILURE() << refused->line;
    return std::holds_alternative<Replay>(read) ? std::get<Replay>(read) : Replay{};
}

// The text returned for bytes that did decode contains none of the reasons looked for, so an
// unexpected success fails the search.
std::string refusal(const std::string& bytes, std::string_view version = {}) {
    auto read = decodeReplay(bytes, version);
    if (auto* refused = std::get_if<ReplayRefusal>(&read)) return refused->line;
    return "(read as a replay)";
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    const Replay replay = aReplay();
    EXPECT_EQ(decoded(encodeReplay(replay), replay.version), replay);
}

// A thumb on the stick moves a pointer a step at a time: a few bytes each.
TEST(ReplayFile, APointersMovesTakeAFewBytesEach) {
    Replay r = aReplay();
    const std::size_t before = encodeReplay(r).size();
    // The moves fall on steps 42 to 241, five to a step, at coordinates that are whole multiples
    // of an eighth.
    for (int i = 0; i < 1000; ++i)
        r.input.push_back(
            {static_cast<std::uint64_t>(42 + i % 200),
             {Kind::PointerMove, 1, {200 + (i % 50) * 0.625f, 500 - (i % 30) * 1.5f}}});
    // The moves were appended after the event of step 500, so they have to be sorted back among
    // the others by step.
    std::sort(r.input.begin(), r.input.end(),
              [](const RecordedInput& a, const RecordedInput& b) { return a.step < b.step; });
    const double perMove = static_cast<double>(encodeReplay(r).size() - before) / 1000;
    EXPECT_LE(perMove, 6) << "bytes a move";
    EXPECT_EQ(decoded(encodeReplay(r)), r);
}

TEST(ReplayFile, WhatCannotBePlayedIsRefusedInOneLine) {
    const std::string good = encodeReplay(aReplay());
    std::string flipped = good;
    // One bit changes in the middle while the length stays the same, so only the content can give
    // the damage away.
    flipped[good.size() / 2] ^= 0x10;
    std::string future = good;
    future[4] = 9;  // the format number after the magic
    struct Case {
        const char* what;
        std::string bytes;
        std::string version;
        const char* says;
    };
    // Written whole, with a check that matches, yet no screen a front end gives.
    Replay noScreen = aReplay();
    noScreen.start.screen.pixelsPerPoint = std::numeric_limits<float>::quiet_NaN();
    Replay noPoints = aReplay();
    noPoints.input.back().event.pixelsPerPoint = 0;
    Replay noEdge = aReplay();
    noEdge.start.screen.insets.left = -5;
    Replay noTurn = aReplay();
    noTurn.input[6].event.id = 0;  // a wheel that turned no notch
    Replay wheelNowhere = aReplay();
    wheelNowhere.input[7].event.position.x = std::numeric_limits<float>::infinity();
    // The future format also has a changed byte, yet it must be reported by its format number and
    // not as damaged, so the format has to be judged first.
    const std::vector<Case> cases = {
        {"not a replay", "settings 1\nTeamA=3\n", "", "not a replay"},
        {"empty", "", "", "not a replay"},
        {"cut short", good.substr(0, good.size() - 9), "", "damaged"},
        {"only the start", good.substr(0, 5), "", "damaged"},
        {"a byte changed", flipped, "", "damaged"},
        {"another version", good, "1.3+def", "made by version 1.2+abc"},
        {"another format", future, "", "another version of the game (format 9)"},
        {"a screen of no pixels a point", encodeReplay(noScreen), "", "damaged (its screen"},
        {"turned to no pixels a point", encodeReplay(noPoints), "", "damaged (a screen"},
        {"an inset off the screen", encodeReplay(noEdge), "", "damaged (its screen"},
        {"a wheel turned no notch", encodeReplay(noTurn), "", "damaged (a wheel"},
        {"a wheel turned nowhere", encodeReplay(wheelNowhere), "", "damaged (a position"},
        {"too large", good + std::string(kLargestReplay, '\0'), "", "larger than any replay"},
    };
    for (const Case& c : cases) {
        const std::string line = refusal(c.bytes, c.version);
        EXPECT_NE(line.find(c.says), std::string::npos) << c.what << ": " << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << c.what << ": one line";
    }
}

}  // namespace
}  // namespace kr::test
