#pragma once

namespace kr {

class Scene;
struct MatchParts;

// The turns of a half: the out-player tallies under the scoreboard, the
// two screens' titles, go controls and team labels, the umpire, the raid
// display, the objects of each turn's play (on court, so a half's end
// takes them off with it), the celebration with its Skip control and the
// pop-up panel, the sequencer itself, and beside it the raid's aftermath
// with its outcome card.
void buildTurns(Scene& scene, MatchParts& parts);

}  // namespace kr
