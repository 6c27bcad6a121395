#pragma once

#include "scenes/match/MatchCourt.h"

namespace kr {

class GetPlayerPrefData;
class RaidCloser;
class RaidTimer;
class Scene;
class Score;
class TeamBRaiderController;
struct MatchRosters;
struct MatchTurns;

// The computer's raid and the player's defence: the computer's raider with
// its walk, team A's court players as defenders with their markers, taps
// and holds, and the defence joystick.
struct MatchDefence {
    TeamBRaiderController& raider;
    RaidCloser& closer;
};

MatchDefence buildDefence(Scene& scene, GetPlayerPrefData& prefs, MatchRosters& rosters,
                          MatchTurns& turns, Score& scoreA, Score& scoreB, const TeamLook& lookB);

// Gives the court's lines their bodies: solid boxes tagged as the raiders
// read them ("Center", "Point", "Bonus", "PointB", "BonusB").
void buildLineBodies(Scene& scene);

}  // namespace kr
