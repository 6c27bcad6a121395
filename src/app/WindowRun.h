#pragma once

#include <ostream>

#include "app/Options.h"

namespace kr {

// Plays the game in a window at the display's pace, with real frame time
// (a long frame counts as at most 0.1 s), from the menu. Ends when the game
// quits, the window closes, or the seconds asked for have passed.
int runWindow(const Options& options, std::ostream& err);

// Plays `options.frames` fixed 1/60 s frames of the game from the menu
// (with --autoplay on into the match) without showing a window, and writes
// the last one as a PNG.
int runScreenshot(const Options& options, std::ostream& err);

}  // namespace kr
