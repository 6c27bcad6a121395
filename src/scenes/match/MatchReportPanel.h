#pragma once

namespace kr {

class Scene;
struct MatchParts;

// The end screen's "Match report" button and the list it opens over the
// end screen: every raid of the match, a row each, scrolled by a drag or
// the arrow keys, with Back (or the back key) to the end screen.
void buildMatchReport(Scene& scene, MatchParts& parts);
void wireMatchReport(MatchParts& parts);

// Names of objects other code looks up.
inline constexpr const char* kMatchReportButton = "Match Report Button";
inline constexpr const char* kMatchReportPanel = "Match Report";
inline constexpr const char* kMatchReportBack = "Match Report Back";
inline constexpr const char* kMatchReportList = "Match Report List";

}  // namespace kr
