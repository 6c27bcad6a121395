#pragma once

namespace kr {

class Scene;
struct MatchParts;

// The arena's advertising boards stand this far out, metres: the far one
// at z = kBoardsFar, the side ones at x = -/+kBoardsSide, from z = kBoardsNear
// to the far one. The stands rise behind them.
inline constexpr float kBoardsFar = 9.2f;
inline constexpr float kBoardsSide = 8.6f;
inline constexpr float kBoardsNear = -9.0f;

// The camera behind team A, the arena, the mat with its lines and their
// bodies ("Centre Line", "Point"/"Bonus" at z = 3.75/4.75 in team B's
// half, "PointB"/"BonusB" at z = -3.75/-4.75 in team A's, tagged "Center",
// "Point", "Bonus", "PointB", "BonusB"), then the stage the turns switch:
// the players' root and the sequencer's object.
void buildCourt(Scene& scene, MatchParts& parts);

}  // namespace kr
