#pragma once

namespace kr {

class Scene;
struct MatchParts;

// The pause panel over the match: Resume and the sound's switch above the
// vibration's switch (only where the phone has a motor: the grid closes up
// without it), above "Quit to menu" (with room beside it for one more),
// and the question that leaving asks first, since the match's score is lost.
void buildPausePanel(Scene& scene, MatchParts& parts);
// The pause panel's top row, of Resume and the sound's switch.
int pauseTopRow(const Scene& scene);

// How the match pauses: the pause button and the back key (Escape) open the
// pause panel through the manager's Pause, which other parts may call too;
// back on the panel resumes, back on the question stays. "Quit to menu"
// asks once, in the pause panel's place, and leaving goes to the teams.
void wirePause(Scene& scene, MatchParts& parts);

}  // namespace kr
