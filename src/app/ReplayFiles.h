#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "platform/replay/ReplayFile.h"

namespace kr {

// Reads a replay from a file as untrusted input: only a regular file (a
// pipe or a device is refused, never waited on), of at most a replay's
// largest size, of this version of the game. A refusal is one line naming
// the file.
std::variant<Replay, ReplayRefusal> readReplayFile(const std::filesystem::path& file);

// A regular file's bytes, if it has at most `largest`; nothing otherwise
// (not there, not a file, too large, unreadable).
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::size_t largest);

// Writes a replay as the game writes any file of its output (OutputFile);
// false with a one-line reason.
bool writeReplayFile(const std::filesystem::path& file, const Replay& replay, std::string& error);

}  // namespace kr
