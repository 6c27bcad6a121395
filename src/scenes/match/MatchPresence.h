#pragma once

namespace kr {

class GameObject;

// Who stands on court when, so each player shows as one model. While a
// turn is played (`play` shows) both teams' court players stand in their
// halves. A team's selection screen shows its own line-up instead of its
// court players and seats its out players itself, so its bench steps away;
// the other team's court players stand in their half meanwhile.
struct CourtPresence {
    GameObject& play;
    GameObject& screenA;  // the player's raid choice, with team A's line-up
    GameObject& screenB;  // the computer raider's preview, with team B's line-up
    GameObject& courtA;   // team A's court players
    GameObject& courtB;
    GameObject& benchA;
    GameObject& benchB;
};

void followTheScreens(const CourtPresence& presence);

}  // namespace kr
