#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/replay/Replay.h"

namespace kr {

// A replay as bytes: small (a pointer's move in a few bytes, a whole match
// of play in tens of kilobytes), the same on every machine (little-endian,
// whole numbers as variable-length integers, positions on the input's
// grid as steps from the last), and checked whole by a CRC-32 at its end.
// Reading takes any bytes: a file that is not a replay, is damaged, or
// holds more than a replay may is refused with one line saying so, and a
// replay of another version of the game is refused before it is read.
inline constexpr std::size_t kLargestReplay = std::size_t{4} << 20;   // bytes
inline constexpr std::uint64_t kLongestReplay = 60ULL * 60 * 60 * 6;  // steps: six hours of play

std::string encodeReplay(const Replay& replay);
// The check a replay's bytes end with: the CRC-32 of all before it.
std::uint32_t replayCheck(std::string_view bytes);

struct ReplayRefusal {
    std::string line;           // what is wrong, for the person who opened it
    bool otherVersion = false;  // a replay, but made by another version (not damaged)
};

// `version`: the game's own; a replay of another is refused (none: read
// whatever version it is, to look at it).
std::variant<Replay, ReplayRefusal> decodeReplay(std::string_view bytes,
                                                 std::string_view version = {});

}  // namespace kr
