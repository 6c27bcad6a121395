#pragma once

namespace kr {

class Joystick;
class Scene;
struct MatchParts;

// The match's screen furniture, laid out on the 1280 x 720 canvas: the
// scoreboard with both teams' badges and numbers (and, for the second
// half, the match's totals under them), the match clock, the half's title,
// the raid clock's bar and the pause control.
void buildHud(Scene& scene, MatchParts& parts);

// The player's raid joystick, bottom left; the raid puts it where it shows.
Joystick& buildRaidJoystick(Scene& scene);

}  // namespace kr
