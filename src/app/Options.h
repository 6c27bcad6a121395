#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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
    bool json = false;         // print the result as one JSON object
    bool stats = false;        // headless: also report the run's speed, memory and frame phases
    std::optional<std::string> recordAudio;  // headless: the run's sound into this WAV file
    std::optional<std::string> events;       // headless: each raid as a JSON line into this file
    std::optional<Difficulty> difficulty;    // kept in the settings for this run and after
    std::optional<std::string> saveReplay;   // the match's replay into this file as it ends
    std::optional<std::string> replay;       // play this replay instead of the game
};

struct OptionsError {
    std::string message;  // one line naming the option and what it takes
};

std::variant<Options, OptionsError> parseOptions(int argc, const char* const* argv);
std::string usage();
// "none", "expert" or "novice": who plays the player's side.
const char* autoplayName(const Options& options);

// The options of a run that change how it plays, as command-line words: a
// replay carries them, and plays with them again.
std::vector<std::string> playArguments(const Options& options);
// Reads such words back (a replay's, untrusted): only options that change
// play, each in its range; anything else is refused with one line.
std::variant<Options, OptionsError> parsePlayArguments(const std::vector<std::string>& words);

}  // namespace kr
