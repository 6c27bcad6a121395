#pragma once

#include "scenes/match/MatchScene.h"

namespace kr {

class SceneManager;

// Registers every scene of the game with its index and name.
void registerGameScenes(SceneManager& scenes, const MatchSettings& match);

}  // namespace kr
