#pragma once

namespace kr {

class Scene;
struct MatchParts;

// "Save replay" under the pause panel's card and under the end screen's,
// each with a line under it for how the saving went. They show only where
// the run keeps replays (a window, a page), never in a replay itself.
void buildReplayKeeping(Scene& scene, MatchParts& parts);

}  // namespace kr
