#pragma once

#include <functional>
#include <vector>

#include "raid/TeamSets.h"
#include "raid/TeamSide.h"

namespace kr {

class GameObject;
class GamePlayPlayerDataBase;
class Scene;
struct MatchParts;

// Every team's shirt and player pictures, in team-index order.
void fillPlayerDatabase(GamePlayPlayerDataBase& database);

// Every set of seven models of both teams, dressed by the rosters: the
// players on court, the raid-choice and defence-screen line-ups (under the
// sequencer's object, so they leave with it when a turn is played) with
// their profile cards and sitting blocks, team A's bench, team B's bench
// and standing line-up.
void buildRosters(Scene& scene, MatchParts& parts);

// Finds, by squad index, the court figure and the bench model of one
// player of a team: the models a raider stands in for. It keeps what it
// needs, so it outlives the builders.
std::function<std::vector<GameObject*>(int)> courtAndBenchModels(const MatchParts& parts,
                                                                 TeamSide side);

// A team's sets that its players go out of: the line-up, the court, the
// bench, the standing line and the tally (built with the turns).
TeamSets teamSets(const MatchParts& parts, TeamSide side);

}  // namespace kr
