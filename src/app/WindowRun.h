#pragma once

#include <ostream>

#include "app/Options.h"

namespace kr {

// Plays the game in a window from its intro, in fixed steps at the
// display's pace (or with --replay, that replay). Ends when the game quits,
// the window closes, or the seconds asked for have passed; then --json
// prints the last match's result on `out`.
int runWindow(const Options& options, std::ostream& out, std::ostream& err);

// Plays `options.frames` fixed 1/60 s frames of the game from the menu
// (with --autoplay on into the match) without showing a window, and writes
// the last one as a PNG.
int runScreenshot(const Options& options, std::ostream& err);

}  // namespace kr
