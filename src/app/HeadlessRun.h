#pragma once

#include <ostream>

#include "app/Options.h"

namespace kr {

// Plays the match scene without a window on fixed 1/60 s steps until the
// match is over, the game waits for a player, the game quits, or the
// seconds asked for have passed. Returns the process's exit status.
int runHeadless(const Options& options, std::ostream& out);

}  // namespace kr
