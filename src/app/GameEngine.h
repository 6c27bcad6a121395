#pragma once

#include <memory>

#include "app/Options.h"

namespace kr {

class Engine;
class SettingsBackend;
class SettingsStore;

// The engine with the game's scenes and the settings file in the data
// directory, and the match set up the way the menu will hand it over.
std::unique_ptr<Engine> makeGameEngine(const Options& options);
// The same with the settings kept elsewhere (the browser's storage).
std::unique_ptr<Engine> makeGameEngine(const Options& options,
                                       std::unique_ptr<SettingsBackend> settings);

// What the menu writes when it hands over to the match: both teams, both
// squads (until squads are picked, each team's first seven), the toss
// (0: the player raids first) and a first half to play.
void saveSetUp(SettingsStore& store, int teamA, int teamB, int toss);

}  // namespace kr
