#include <chrono>

#include "app/Program.h"

#if defined(__SANITIZE_ADDRESS__)
// The window's X11 path opens a D-Bus connection inside SDL that libdbus
// never frees: not the game's memory, so the leak check of a sanitizer
// build leaves it out rather than failing every window run that quits.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();  // --stats counts wall time from here
    return kr::runProgram(argc, argv, started);
}
