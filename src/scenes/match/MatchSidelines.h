#pragma once

#include <string>

#include "platform/core/Vector3.h"
#include "raid/TeamSide.h"

namespace kr {

class GameObject;
class GetPlayerPrefData;
class RaidSelection;
class Scene;
struct MatchParts;

// Each team's sitting block beside its half, one seat per squad slot: team
// A's on the camera's left, team B's on its right.
Vector3 seatOf(TeamSide side, int slot);
// Degrees about y: a seated player faces the court.
float seatFacing(TeamSide side);
inline constexpr float kSeatedScale = 0.92f;

// On a team's selection screen: its out models sit in their seats, and on
// the player's own screen (team A's) a tap on one says in a line that he
// is out, in the words of isOutLine.
void seatTheOut(Scene& scene, GameObject& screen, RaidSelection& selection, TeamSide side);
void sayWhoIsOut(Scene& scene, GameObject& screen, MatchParts& parts);
std::string isOutLine(const GetPlayerPrefData& prefs, int squadIndex);

}  // namespace kr
