#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace kr {

enum class Role { Raider, Defender, AllRounder };

const char* roleName(Role role);

struct RosterPlayer {
    std::string name;
    int number = 0;  // shirt number, 1..99, unique within the team
    Role role = Role::AllRounder;
};

// One team of the game's fixed list. The team index is its position there.
struct Team {
    std::string name;       // "Monsoon Mongoose"
    std::string shortName;  // three letters for the scoreboard, "MON"
    Color primary;          // jersey body
    Color secondary;        // trim, numbers, shorts
    std::vector<RosterPlayer> roster;

    // Names of the pictures and textures the scenes show for this team.
    std::string logoSprite() const { return "Logo " + shortName; }
    std::string nameSprite() const { return "Team Name " + shortName; }
    std::string jerseyTexture() const { return "Jersey " + shortName; }
    std::string awayJerseyTexture() const { return "Away Jersey " + shortName; }
    std::string profileSprite(int playerIndex) const;
    std::string smallProfileSprite(int playerIndex) const;
};

// The game's teams, in team-index order. Every team and player here is our
// own invention.
const std::vector<Team>& teams();
int teamCount();
// The shirt number of roster entry `playerIndex` of team `teamIndex`; 0 when
// there is none.
int shirtNumber(int teamIndex, int playerIndex);

// The team at `index`, or the first team for an index out of range (stored
// set-ups from an older or damaged store must still give a playable match).
const Team& teamAt(int index);

}  // namespace kr
