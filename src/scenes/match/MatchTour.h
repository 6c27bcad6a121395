#pragma once

namespace kr {

class Scene;
struct MatchParts;

// The stadium tour that opens a match, before its first turn: the camera
// over each team's stand and down to the court, the two teams' names in a
// band at the top, "Tap to skip" at the bottom. A tap anywhere, Space or
// Enter skips it (the back key too, through the pause's own key). Built
// only when the match settings ask for it, and only for a first half.
void buildTour(Scene& scene, MatchParts& parts);

}  // namespace kr
