#pragma once

namespace kr {

class Scene;
struct MatchParts;

// The pause panel over the match: Resume and the sound's switch above
// "Quit to menu" (with room beside it for one more), and the question that
// leaving asks first, since the match's score is lost.
void buildPausePanel(Scene& scene, MatchParts& parts);

// How the match pauses: the pause button and the back key (Escape) open the
// pause panel through the manager's Pause, which other parts may call too;
// back on the panel resumes, back on the question stays. "Quit to menu"
// asks once, in the pause panel's place, and leaving goes to the teams.
void wirePause(Scene& scene, MatchParts& parts);

}  // namespace kr
