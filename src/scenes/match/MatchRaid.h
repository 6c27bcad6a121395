#pragma once

namespace kr {

class Scene;
struct MatchParts;

// The player's raid and the computer's defence: the raider steered by the
// raid joystick (or the arrow keys), with his moves' reach, team B's court
// players as defenders with their state machines and holds, and the zones
// on team B's half that move them.
void buildRaid(Scene& scene, MatchParts& parts);

}  // namespace kr
