#pragma once

namespace kr {

class Scene;
struct MatchParts;

// The computer's raid and the player's defence: the computer's raider with
// its walk, team A's court players as defenders with their markers, taps
// and holds, the group hold and the defence joystick.
void buildDefence(Scene& scene, MatchParts& parts);

}  // namespace kr
