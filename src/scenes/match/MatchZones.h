#pragma once

#include <vector>

namespace kr {

class Scene;
struct MatchParts;

// The zones on team B's half that move its defenders as the raider goes:
// side zones that step the near pair back and the far pair up, centre
// zones that settle them by the side the raider came from, close zones by
// the point line where the corner steps in and the cover steps back, and
// an idle zone deep in the half that sends one defender at a raider
// standing still.
void buildZones(Scene& scene, MatchParts& parts);

}  // namespace kr
