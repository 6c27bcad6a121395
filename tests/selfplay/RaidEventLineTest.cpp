/*
 * Pins down the line raidEventLine writes for a RaidRecord in three ways: one full line compared
 * as text, one read back through JsonReader and checked field by field, and the clock alone over
 * several values. The first fixes the order and spelling of the fields, the second their meaning
 * to a reader.
 */
#include <gtest/gtest.h>

#include "selfplay/RaidEventLine.h"
#include "tests/selfplay/JsonValue.h"

namespace kr::test {
namespace {

// The first half's raid of team A's slot 3 past the bonus line, touching
// B's slots 2 and 5, with A's slot 1 back in: every field of the line.
RaidRecord aBonusRaid() {
    RaidRecord r;
    // Halves count from 0 in the record and from 1 in the line, so this is written as 1.
    r.half = 0;
    r.clockAtStart = 287.5f;
    r.raiding = TeamSide::TeamA;
    r.raiderSlot = 3;
    r.defendersAtStart = 7;
    r.touched = {2, 5};
    r.line = RaidLine::Bonus;
    // Index 0 is team A and 1 is team B; the four numbers are touch, bonus, tackle and all-out
    // points, in that order.
    r.points[0] = {2, 1, 0, 0};
    r.out[1] = {2, 5};
    r.back[0] = {1};
    r.score = {10, 7};
    return r;
}

// An exact comparison, so moving a field or adding a space fails it. Lists left empty must appear
// as [] and an unset all-out as null.
TEST(RaidEventLine, NamesEveryFactOfTheRaidInItsPlace) {
    EXPECT_EQ(raidEventLine(aBonusRaid()),
              R"({"half":1,"clock":287.5,"side":"A","raider":3,"defenders":7,"touched":[2,5],)"
              R"("heldBy":[],"line":"bonus","emptyBefore":0,"emptyAfter":0,"doOrDie":false,)"
              R"("points":{"A":{"touch":2,"bonus":1,"tackle":0,"allout":0},)"
              R"("B":{"touch":0,"bonus":0,"tackle":0,"allout":0}},"out":{"A":[],"B":[2,5]},)"
              R"("revived":{"A":[1],"B":[]},"allOut":null,"score":{"A":10,"B":7}})");
}

// A second-half do-or-die raid of team B's, held by two, leaving team A
// all out, read back as a tool reads the line.
TEST(RaidEventLine, AHeldRaidOfTheComputersReadsBackAsItHappened) {
    RaidRecord r;
    r.half = 1;
    r.clockAtStart = 12.004f;
    r.raiding = TeamSide::TeamB;
    // A negative slot means no raider was picked and is written as null, not as -1.
    r.raiderSlot = -1;
    r.defendersAtStart = 1;
    r.touched = {4};
    r.held = true;
    // Deliberately not in ascending order: the line must keep the order of the record.
    r.heldBy = {4, 0};
    r.line = RaidLine::Point;
    r.emptyBefore = 2;
    r.emptyAfter = 2;
    r.doOrDie = true;
    r.points[0] = {0, 0, 1, 0};
    r.points[1] = {0, 0, 0, 1};
    r.out[1] = {6};
    r.allOut = TeamSide::TeamA;
    r.score = {3, 21};
    // The temporary string lives until this statement ends, long enough for the reader's view of
    // it.
    const auto line = JsonReader(raidEventLine(r)).readWhole();
    ASSERT_TRUE(line) << raidEventLine(r);
    const JsonValue& v = *line;
    EXPECT_EQ(v["half"].integer(), 2);
    EXPECT_DOUBLE_EQ(v["clock"].number, 12.0);
    EXPECT_EQ(v["side"].text, "B");
    EXPECT_TRUE(v["raider"].isNull()) << "no pick: no slot to name";
    EXPECT_EQ(v["heldBy"].integers(), (std::vector<int>{4, 0}));
    EXPECT_EQ(v["line"].text, "point");
    EXPECT_TRUE(v["doOrDie"].boolean);
    EXPECT_EQ(v["points"]["A"]["tackle"].integer(), 1);
    EXPECT_EQ(v["points"]["B"]["allout"].integer(), 1);
    EXPECT_EQ(v["out"]["B"].integers(), (std::vector<int>{6}));
    EXPECT_EQ(v["allOut"].text, "A");
    EXPECT_EQ(v["score"]["B"].integer(), 21);
}

// 59.98333 becomes 59.98, while 0.004 and -0.001 both round to a plain 0, without a minus sign.
TEST(RaidEventLine, TheClockIsWrittenToTheHundredthWithoutTrailingZeros) {
    const struct {
        float seconds;
        const char* written;
    } cases[] = {{287.5f, "287.5"}, {300.0f, "300"}, {59.98333f, "59.98"},
                 {0.004f, "0"},     {0.0f, "0"},     {-0.001f, "0"}};
    for (const auto& c : cases) {
        RaidRecord r;
        r.clockAtStart = c.seconds;
        const std::string line = raidEventLine(r);
        // The comma after the number is part of the search, so "300.0" or "59.983" would not pass
        // for the shorter form.
        EXPECT_NE(line.find(std::string(",\"clock\":") + c.written + ","), std::string::npos)
            << c.seconds << ": " << line;
    }
}

}  // namespace
}  // namespace kr::test
