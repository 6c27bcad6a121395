#include <chrono>
#include <iostream>
#include <variant>

#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/WindowRun.h"

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();  // --stats counts wall time from here
    const auto parsed = kr::parseOptions(argc, argv);
    if (const auto* error = std::get_if<kr::OptionsError>(&parsed)) {
        std::cerr << "kabaddi: " << error->message << '\n';
        return 2;
    }
    const auto& options = std::get<kr::Options>(parsed);
    if (options.help) {
        std::cout << kr::usage();
        return 0;
    }
    if (options.headless) return kr::runHeadless(options, std::cout, std::cerr, started);
    if (options.screenshot) return kr::runScreenshot(options, std::cerr);
    return kr::runWindow(options, std::cout, std::cerr);
}
