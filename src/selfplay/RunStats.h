#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/Engine.h"

namespace kr {

// How fast a headless run went: the game time it played, its frames, the
// wall time from the program's start to its end, its peak memory, and
// where the frames' time went (the phases of FrameProfile added up).
struct RunStats {
    double simulatedSeconds = 0;  // game seconds of the frames run
    std::uint64_t frames = 0;
    double wallSeconds = 0;
    std::uint64_t peakRssBytes = 0;  // the process's largest resident size
    FrameProfile phases;             // microseconds, summed over the frames

    void addFrame(float seconds, const FrameProfile& profile);
    // Each phase's share of the frames' time, 0 to 1, in frame order.
    std::string phasesJson() const;
    std::string json() const;
};

// "Frame phases: input 1%, start 0%, physics 41%, ... (4.2 us a frame)"
void printPhases(std::ostream& out, const RunStats& stats);
// "Run: 7404 frames, 123.4 s of game time in 0.09 s (1371 times real time), peak memory 15.0 MB"
void printRun(std::ostream& out, const RunStats& stats);

// The process's peak resident memory so far, bytes; 0 where unknown.
std::uint64_t peakResidentBytes();

}  // namespace kr
