#include <chrono>

#include "app/Program.h"

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();  // --stats counts wall time from here
    return kr::runProgram(argc, argv, started);
}
