#pragma once

namespace kr {

// The two sides of a match: team A is the player's, team B the computer's.
enum class TeamSide { TeamA = 0, TeamB = 1 };

}  // namespace kr
