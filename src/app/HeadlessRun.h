#pragma once

#include <ostream>

#include "app/Options.h"

namespace kr {

// Plays the match scene without a window on fixed 1/60 s steps until the
// match is over, the game waits for a player, the game quits, or the
// seconds asked for have passed; then prints the match's result, finished
// or not. With a file to record into, the run's sound is written there as
// it plays, and what still sounds at the end plays out. Notes for the
// person running it go to `err`. Returns the process's exit status.
int runHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace kr
