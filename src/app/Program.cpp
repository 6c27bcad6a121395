/*
 * Turns a command line into one run of the game and an exit status. Options that do not parse end
 * it with 2 before anything runs; otherwise the chosen mode's status stands, provided standard
 * output closes well.
 */
#include "app/Program.h"

#include <iostream>
#include <string>
#include <variant>

#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/WindowRun.h"
#include "platform/core/OutputFile.h"

namespace kr {

namespace {

// Earlier tests win: help over headless, headless over a screenshot, and a window when none of
// them is asked for.
int run(const Options& options, std::chrono::steady_clock::time_point started) {
    if (options.help) {
        std::cout << usage();
        return 0;
    }
    if (options.headless) return runHeadless(options, std::cout, std::cerr, started);
    if (options.screenshot) return runScreenshot(options, std::cerr);
    return runWindow(options, std::cout, std::cerr);
}

}  // namespace

int runProgram(int argc, const char* const* argv, std::chrono::steady_clock::time_point started) {
    const auto parsed = parseOptions(argc, argv);
    if (const auto* error = std::get_if<OptionsError>(&parsed)) {
        std::cerr << "kabaddi: " << error->message << '\n';
        return 2;
    }
    const int status = run(std::get<Options>(parsed), started);
    // A report that did not reach its reader is a failed run.
    std::string error;
    if (closeStandardOutput(error)) return status;
    std::cerr << "kabaddi: " << error << '\n';
    return 1;
}

}  // namespace kr
