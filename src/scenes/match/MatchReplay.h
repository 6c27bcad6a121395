#pragma once

namespace kr {

class Scene;
struct MatchParts;

// "Save replay" in the pause panel's grid (beside Quit to menu) and in the
// end screen's top row, each with a line under its card
// for how the saving went. They show only where the run keeps replays (a
// window, a page), never in a replay itself.
void buildReplayKeeping(Scene& scene, MatchParts& parts);

}  // namespace kr
