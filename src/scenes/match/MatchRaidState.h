#pragma once

namespace kr {

class Scene;
struct MatchParts;

// What the screen says of the raids' state: each team's empty raids in a
// row, as dots beside its board; a banner before and during a do-or-die
// raid; the raid clock's bar and seconds only while a raid runs.
void buildRaidState(Scene& scene, MatchParts& parts);

}  // namespace kr
