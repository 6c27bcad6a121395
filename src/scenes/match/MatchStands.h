#pragma once

namespace kr {

class Scene;
struct MatchParts;

// The stands behind the arena's boards: tiers of seats with a crowd on
// them, team A's supporters in the left stand and the left of the far one,
// team B's on the right, each waving flags in its colours. The crowd
// cheers by blocks, rows and members and rests between cheers
// (CrowdController), and a team's supporters cheer by rows (StartCrowd).
void buildStands(Scene& scene, MatchParts& parts);

}  // namespace kr
