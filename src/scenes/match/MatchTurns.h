#pragma once

#include <string>
#include <vector>

namespace kr {

class Button;
class EndScreenController;
class GameManager;
class GameObject;
class GetPlayerPrefData;
class PlayerInScore;
class PlayerSelection;
class PopUps;
class Scene;
class Score;
class Timer;
struct MatchRosters;

// What the turns of a half are made of: the sequencer with its screens'
// controls, the umpire, the celebration display and the pop-up panel, the
// out-player tallies under the scoreboard.
struct MatchTurns {
    PlayerSelection& turns;
    PopUps& popUps;
    PlayerInScore& tallyA;
    PlayerInScore& tallyB;
    GameObject& umpire;
    GameObject& raiderUI;
    GameObject& playerRaid;    // the objects of the player's raid
    GameObject& playerDefend;  // the objects of the player's defence
    Button& goRaid;
    Button& goDefend;
    Button& skip;
};

// The sequencer goes on `turnsObject`, which holds the two screens.
MatchTurns buildTurns(Scene& scene, GameObject& turnsObject, GetPlayerPrefData& prefs,
                      MatchRosters& rosters, GameObject& gamePlayers, Timer& clock,
                      GameManager& manager, Score& scoreA, Score& scoreB);

// Fills the end screen: match totals by kind for both teams under their
// names, and the result.
EndScreenController& buildEndScreenContent(Scene& scene, GameObject& endScreen, Score& scoreA,
                                           Score& scoreB, const std::string& nameA,
                                           const std::string& nameB);

}  // namespace kr
