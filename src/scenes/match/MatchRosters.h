#pragma once

#include <functional>
#include <vector>

#include "raid/TeamSide.h"
#include "scenes/match/MatchCourt.h"

namespace kr {

class GameObject;
class GamePlayPlayerDataBase;
class GamePlayPlayers;
class GetPlayerPrefData;
class OutPlayers;
class RaidSelection;
class Scene;
class SetOppositeRaider;

// Every set of seven models of both teams, dressed by the rosters: the
// players on court, the raid-choice and defence-screen line-ups with their
// profile cards, team A's bench, team B's bench and standing line-up.
struct MatchRosters {
    GetPlayerPrefData& prefs;
    GamePlayPlayerDataBase& database;
    GamePlayPlayers& courtA;
    GamePlayPlayers& courtB;
    std::vector<GameObject*> playersA;  // on court, slot order
    std::vector<GameObject*> playersB;
    RaidSelection& selectionA;
    RaidSelection& selectionB;
    GameObject& raidChoice;     // the player's raid-choice screen, with team A's line-up
    GameObject& defenceScreen;  // the screen presenting the computer's raider
    SetOppositeRaider& opposite;
    OutPlayers& benchA;
    OutPlayers& benchB;
    OutPlayers& standingB;
};

// Every team's shirt and player pictures, in team-index order.
void fillPlayerDatabase(GamePlayPlayerDataBase& database);

// The two screens go under `turnScreens`, the turn sequencer's object, so
// they leave with it when a turn is played. Each team's court players
// stand in their half while a turn is played (`gamePlayers` shows) and
// while the other team's screen shows; a team's screen shows its own
// line-up instead, with its out players seated in their sitting block.
MatchRosters buildRosters(Scene& scene, GetPlayerPrefData& prefs, GameObject& gamePlayers,
                          GameObject& turnScreens, const TeamLook& a, const TeamLook& b);

// Finds, by squad index, the court figure and the bench model of one
// player of a team: the models a raider stands in for. It keeps what it
// needs, so it outlives the builders.
std::function<std::vector<GameObject*>(int)> courtAndBenchModels(const MatchRosters& rosters,
                                                                 TeamSide side);

}  // namespace kr
