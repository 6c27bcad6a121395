#pragma once

#include <chrono>
#include <ostream>

#include "app/Options.h"

namespace kr {

// Plays the match scene without a window on fixed 1/60 s steps until the
// match is over, the game waits for a player, the game quits, or the
// seconds asked for have passed; then prints the match's result, finished
// or not, and the share of each frame phase (with --stats the run's figures
// too, wall time counted from `started`). Notes for the person running it
// go to `err`. With a file to record into, the run's sound is written there
// as it plays, and what still sounds at the end plays out. Returns the
// process's exit status; `stats`, when given,
// receives the run's figures.
int runHeadless(const Options& options, std::ostream& out, std::ostream& err,
                std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now(),
                struct RunStats* stats = nullptr);

// The same run with its settings in memory only, read from nothing and
// saved nowhere, and so never a word about saving: a browser's run, which
// has no data directory, and must not take the player's own settings.
int runHeadlessSavingNothing(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace kr
