#pragma once

#include "scenes/match/MatchCourt.h"

namespace kr {

class GetPlayerPrefData;
class PlayerController;
class RaidCloser;
class Scene;
class Score;
struct MatchDefence;
struct MatchRosters;
struct MatchTurns;

// The player's raid and the computer's defence: the raider steered by the
// raid joystick (or the arrow keys), team B's court players as defenders
// with their state machines, and the zones on team B's half that move them.
struct MatchRaid {
    PlayerController& raider;
    RaidCloser& closer;
};

MatchRaid buildRaid(Scene& scene, GetPlayerPrefData& prefs, MatchRosters& rosters,
                    MatchTurns& turns, Score& scoreA, Score& scoreB, MatchDefence& defence,
                    const TeamLook& lookA);

}  // namespace kr
