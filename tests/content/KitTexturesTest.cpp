#include "content/KitTextures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/Teams.h"

namespace kr::test {
namespace {

// Every team's squad numbers stand out on the body of its shirts, home and
// away, where they sit (below the yoke).
TEST(KitTextures, EveryTeamsNumbersReadOnItsShirts) {
    for (const Team& team : teams())
        for (const kits::Kit& kit : {kits::homeKit(team), kits::awayKit(team)})
            EXPECT_GE(contrast(kits::shirtNumber(kit).fill, kit.shirt), kReadableText) << team.name;
}

// The computer's side plays away when its shirt would look like the
// player's from across the court, and its away shirt does not.
TEST(KitTextures, TheVisitorsPlayAwayWhenTheirShirtsLookLikeTheHomeSides) {
    struct Case {
        const char* home;
        const char* visitor;
        bool away;
    };
    const std::vector<Case> cases = {
        {"SAF", "KIT", true},   // orange and copper
        {"MON", "JAD", true},   // blue and teal
        {"COR", "KIT", true},   // red and copper
        {"MON", "SAF", false},  // blue and orange
        {"MON", "COR", false},  // blue and red
        // Near hues as light as each other, far apart in their channels.
        {"RHI", "JAD", true},  // green and teal
        {"JAD", "RHI", true},
        {"MON", "TUS", true},   // blue and indigo
        {"FAL", "KIT", true},   // sand and copper
        {"KIT", "FAL", false},  // and the sand's away shirt, dark brown, is no better
        {"SAF", "JAD", false},  // orange and teal, as light
    };
    auto team = [](const std::string& shortName) -> const Team& {
        for (const Team& t : teams())
            if (t.shortName == shortName) return t;
        throw std::runtime_error("no team " + shortName);
    };
    for (const Case& c : cases)
        EXPECT_EQ(kits::wearsAway(team(c.home), team(c.visitor)), c.away)
            << c.home << " v " << c.visitor;
}

// The number is in the team's second colour where that reads; otherwise
// white on a dark shirt and dark on a light one.
TEST(KitTextures, ANumberTakesTheSecondColourOnlyWhereItReads) {
    enum class Fill { Secondary, White, Dark };
    struct Case {
        const char* what;
        Color primary, secondary;
        Fill expected;
    };
    const std::vector<Case> cases = {
        {"yellow on indigo", {0.27f, 0.24f, 0.67f, 1}, {0.98f, 0.84f, 0.24f, 1}, Fill::Secondary},
        {"yellow on blue: too near",
         {0.11f, 0.47f, 0.77f, 1},
         {0.98f, 0.84f, 0.24f, 1},
         Fill::White},
        {"navy on coral: too near", {0.91f, 0.33f, 0.36f, 1}, {0.12f, 0.16f, 0.27f, 1}, Fill::Dark},
        {"white on a pale yellow", {0.98f, 0.9f, 0.5f, 1}, Color::white(), Fill::Dark},
        {"white on orange", {0.93f, 0.5f, 0.11f, 1}, Color::white(), Fill::Dark},
        {"black on navy", {0.05f, 0.08f, 0.3f, 1}, Color::black(), Fill::White},
    };
    for (const Case& c : cases) {
        const Color fill = kits::shirtNumber({c.primary, c.secondary}).fill;
        switch (c.expected) {
            case Fill::Secondary:
                EXPECT_EQ(fill, c.secondary) << c.what;
                break;
            case Fill::White:
                EXPECT_EQ(fill, Color::white()) << c.what;
                break;
            case Fill::Dark:
                EXPECT_LT(fill.r + fill.g + fill.b, 0.5f) << c.what;
                break;
        }
        EXPECT_GE(contrast(fill, c.primary), kReadableText) << c.what;
    }
}

TEST(Color, ContrastRunsFromOneForAlikeToTwentyOneForBlackOnWhite) {
    EXPECT_FLOAT_EQ(contrast(Color::white(), Color::white()), 1);
    EXPECT_NEAR(contrast(Color::black(), Color::white()), 21, 0.01f);
    EXPECT_FLOAT_EQ(contrast(Color::black(), Color::white()),
                    contrast(Color::white(), Color::black()));
}

}  // namespace
}  // namespace kr::test
