#pragma once

#include "content/SettingsKeys.h"

namespace kr {

class Scene;
struct MatchParts;

// The shade the turns fade through: over the court, its players and the
// turn screens, under everything made after it (the HUD, the match's
// panels, the card and the celebration). Built after the rosters, before
// the HUD, for that order.
void buildVeil(Scene& scene, MatchParts& parts);

// What helps the player read a turn, once the turns, the defence and the
// raid are built: the card fading in and out, the pop-up and celebration
// videos fading in, rings at the feet of the defenders near the raider, and
// a new player's hints at the foot of the screen in his raid and defence.
void buildCues(Scene& scene, MatchParts& parts);

}  // namespace kr
