#pragma once

namespace kr {

class Scene;
struct MatchParts;

// The match's controller and the panels a half's end and a pause show: the
// half-time panel with its control for the second half, the end screen
// with both halves' totals by kind, the result, Play again and Quit, and
// the pause panel with Resume.
void buildMatchFlow(Scene& scene, MatchParts& parts);

}  // namespace kr
