#pragma once

namespace kr {

class Scene;
struct MatchParts;

// Every hook and callback of the match scene, in the order a raid flows:
// before a turn, during a raid, after it, at a half's end, at half time,
// at the end. The builders make the objects; this connects them.
void wireMatch(Scene& scene, MatchParts& parts);

}  // namespace kr
