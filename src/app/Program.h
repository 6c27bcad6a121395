#pragma once

#include <chrono>

namespace kr {

// The whole program as `kabaddi` runs it: reads the command line, runs the
// game (headless, a screenshot or a window) and returns the exit status,
// 1 when its report could not be written out in full.
int runProgram(int argc, const char* const* argv,
               std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now());

}  // namespace kr
