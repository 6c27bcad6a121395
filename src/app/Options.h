#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "match/Difficulty.h"

namespace kr {

// What the command line asked for.
struct Options {
    bool headless = false;
    bool autoplay = false;
    bool novice = false;  // with autoplay: a first-time person plays the player's side
    bool help = false;
    std::optional<double> seconds;  // game seconds to run at most
    float halfLength = 300.0f;      // seconds of a half
    std::optional<std::string> dataDir;
    std::uint64_t seed = 1;
    std::optional<std::string> screenshot;  // PNG to write after `frames` frames, then exit
    int frames = 60;                        // frames rendered before a screenshot
    std::optional<int> teamA;  // the scripted player's pick for the player's team, a team index
    std::optional<int> teamB;  // and for the computer's; without them, drawn from the seed
    bool json = false;         // headless: print the result as one JSON object
    bool stats = false;        // headless: also report the run's speed, memory and frame phases
    std::optional<std::string> recordAudio;  // headless: the run's sound into this WAV file
    std::optional<Difficulty> difficulty;    // kept in the settings for this run and after
};

struct OptionsError {
    std::string message;  // one line naming the option and what it takes
};

std::variant<Options, OptionsError> parseOptions(int argc, const char* const* argv);
std::string usage();
// "none", "expert" or "novice": who plays the player's side.
const char* autoplayName(const Options& options);

}  // namespace kr
