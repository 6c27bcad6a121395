#pragma once

#include "platform/core/Vector3.h"
#include "raid/TeamSide.h"

namespace kr {

class GameObject;
class RaidSelection;
class Scene;

// Each team's sitting block beside its half, one seat per squad slot: team
// A's on the camera's left, team B's on its right.
Vector3 seatOf(TeamSide side, int slot);
// Degrees about y: a seated player faces the court.
float seatFacing(TeamSide side);
inline constexpr float kSeatedScale = 0.92f;

// On a team's selection screen: its out models sit in their seats.
void seatTheOut(Scene& scene, GameObject& screen, RaidSelection& selection, TeamSide side);

}  // namespace kr
