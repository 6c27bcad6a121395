/*
 * Checks the table of teams for what picking a squad needs: unique names, enough players of each
 * role and valid shirt numbers. It also pins how an index outside the table is answered.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/Teams.h"

namespace kr::test {
namespace {

TEST(Teams, EightTeamsEachWithASquadToPickFrom) {
    ASSERT_EQ(teamCount(), 8);
    // Inserting a duplicate returns false in second. These sets span all the teams, so a player's
    // name may not recur in another squad, while shirt numbers are collected per team below.
    std::set<std::string> names, shortNames, players;
    for (const Team& team : teams()) {
        EXPECT_TRUE(names.insert(team.name).second) << team.name;
        EXPECT_TRUE(shortNames.insert(team.shortName).second) << team.shortName;
        EXPECT_EQ(team.shortName.size(), 3u);
        EXPECT_NE(team.primary, team.secondary);
        ASSERT_GE(team.roster.size(), 12u) << team.name;
        std::set<int> numbers;
        int raiders = 0, defenders = 0;
        for (const RosterPlayer& p : team.roster) {
            EXPECT_TRUE(players.insert(p.name).second) << "one name, one player: " << p.name;
            EXPECT_TRUE(numbers.insert(p.number).second) << team.name << " #" << p.number;
            EXPECT_GE(p.number, 1);
            EXPECT_LE(p.number, 99);
            // Adds one when the role matches.
            raiders += p.role == Role::Raider;
            defenders += p.role == Role::Defender;
        }
        EXPECT_GE(raiders, 3) << team.name;
        EXPECT_GE(defenders, 3) << team.name;
    }
}

TEST(Teams, AnIndexOutOfRangeGivesTheFirstTeam) {
    // Compares addresses, so the very same team object must come back and not an equal copy. With
    // eight teams, 8 is the first index past the end.
    EXPECT_EQ(&teamAt(-1), &teams().front());
    EXPECT_EQ(&teamAt(8), &teams().front());
    EXPECT_EQ(teamAt(3).shortName, "TUS");
}

}  // namespace
}  // namespace kr::test
