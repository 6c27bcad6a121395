/*
 * Sums up frame timings and formats them as JSON or as text lines. addFrame collects the game
 * time, frame count and phases, while the wall time and peak memory are set from outside. The two
 * tables are matched by position, so the name at each index must belong to the phase at that
 * index.
 */
#include "selfplay/RunStats.h"

#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <utility>

namespace kr {

namespace {
// JSON key, then the words of the plain line.
constexpr std::array<std::pair<const char*, const char*>, 8> kNames{{
    {"input", "input"},
    {"start", "start"},
    {"physics", "physics"},
    {"update", "update"},
    {"routines", "routines"},
    {"animation", "animation"},
    {"lateUpdate", "late update"},
    {"endOfFrame", "end of frame"},
}};
// Member pointers let one loop serve for adding, JSON and printing.
constexpr std::array<double FrameProfile::*, 8> kPhases{
    &FrameProfile::input,      &FrameProfile::start,      &FrameProfile::physics,
    &FrameProfile::update,     &FrameProfile::routines,   &FrameProfile::animation,
    &FrameProfile::lateUpdate, &FrameProfile::endOfFrame,
};

double share(const FrameProfile& p, double FrameProfile::*phase) {
    // With no time measured the share is 0, which avoids dividing by zero.
    return p.total > 0 ? p.*phase / p.total : 0;
}

std::string fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}
}  // namespace

void RunStats::addFrame(float seconds, const FrameProfile& p) {
    simulatedSeconds += seconds;
    ++frames;
    for (const auto phase : kPhases) phases.*phase += p.*phase;
    // The total is not among kPhases, so it needs its own line; the shares divide by it.
    phases.total += p.total;
}

std::string RunStats::phasesJson() const {
    std::string out = "{";
    for (std::size_t i = 0; i < kPhases.size(); ++i) {
        if (i > 0) out += ',';
        out += "\"" + std::string(kNames[i].first) + "\":" + fixed(share(phases, kPhases[i]), 4);
    }
    return out + "}";
}

std::string RunStats::json() const {
    return "{\"simulatedSeconds\":" + fixed(simulatedSeconds, 3) +
           ",\"frames\":" + std::to_string(frames) + ",\"wallSeconds\":" + fixed(wallSeconds, 4) +
           ",\"peakRssBytes\":" + std::to_string(peakRssBytes) + ",\"phases\":" + phasesJson() +
           "}";
}

void printPhases(std::ostream& out, const RunStats& s) {
    out << "Frame phases:";
    // Each percentage is rounded alone, so they may not add up to 100.
    for (std::size_t i = 0; i < kPhases.size(); ++i)
        out << (i > 0 ? ", " : " ") << kNames[i].second << ' '
            << fixed(100 * share(s.phases, kPhases[i]), 0) << '%';
    const double perFrame = s.frames > 0 ? s.phases.total / static_cast<double>(s.frames) : 0;
    out << " (" << fixed(perFrame, 1) << " us a frame)\n";
}

void printRun(std::ostream& out, const RunStats& s) {
    // 120 game seconds in 0.5 seconds gives 240.
    const double factor = s.wallSeconds > 0 ? s.simulatedSeconds / s.wallSeconds : 0;
    // Memory is shown in decimal megabytes: 15,000,000 bytes print as 15.0.
    out << "Run: " << s.frames << " frames, " << fixed(s.simulatedSeconds, 1)
        << " s of game time in " << fixed(s.wallSeconds, 3) << " s (" << fixed(factor, 0)
        << " times real time), peak memory " << fixed(static_cast<double>(s.peakRssBytes) / 1e6, 1)
        << " MB\n";
}

std::uint64_t peakResidentBytes() {
    rusage usage{};
    // A negative size would turn into a huge unsigned number.
    if (getrusage(RUSAGE_SELF, &usage) != 0 || usage.ru_maxrss < 0) return 0;
    // Widened before multiplying, so the product is worked out in 64 bits.
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;  // Linux counts kilobytes
}

}  // namespace kr
