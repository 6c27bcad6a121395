#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/input/Key.h"
#include "platform/render/Screen.h"

namespace kr {

// What a scene starts from beside its own data: the engine's chance, its
// clock, the settings, the screen and the keys held. Taken as a scene is
// about to be built, it lets another engine build that scene and, handed
// the same input step by step, play it the same way.
struct EngineState {
    Random::State random{};
    double gameTime = 0;  // seconds
    std::uint64_t frameCount = 0;
    std::map<std::string, std::int32_t> settings;
    Screen screen;
    std::vector<Key> heldKeys;

    bool operator==(const EngineState&) const = default;
};

}  // namespace kr
