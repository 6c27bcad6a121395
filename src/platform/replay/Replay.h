#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/EngineState.h"
#include "platform/input/InputEvent.h"

namespace kr {

// One event handed in before a step of a recorded run; steps count from 1,
// the first after the scene was built.
struct RecordedInput {
    std::uint64_t step = 1;
    InputEvent event;

    bool operator==(const RecordedInput&) const = default;
};

// A run of one scene as it was played: what decides it (the game's version,
// the options that change play, the state the engine started the scene
// from) and what the player did, step by step. An engine started the same
// way and handed the same input before the same steps plays the run again,
// byte for byte; `notes` only describe it to a person (names, a score, a
// date) and decide nothing.
struct Replay {
    std::string version;               // the game's, as it recorded
    std::vector<std::string> options;  // command-line words that change play ("--seed", "3")
    int scene = 0;                     // the scene it starts from, by index
    EngineState start;
    std::uint64_t steps = 0;  // steps played
    std::vector<RecordedInput> input;
    std::map<std::string, std::string> notes;

    bool operator==(const Replay&) const = default;
};

}  // namespace kr
