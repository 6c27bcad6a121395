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

// Writes a replay whole: to a temporary file beside `file`, then renamed
// over it, so a crash never leaves half a replay. False with a reason.
bool writeReplayFile(const std::filesystem::path& file, const Replay& replay, std::string& error);

// A regular file's bytes, if it has at most `largest`; nothing otherwise
// (not there, not a file, too large, unreadable).
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::size_t largest);

// The same for any bytes: the one way the game writes a file of its output.
bool writeWholeFile(const std::filesystem::path& file, const std::string& bytes,
                    std::string& error);

// A file's name as a message shows it: quoted, control characters escaped.
std::string quotedPath(const std::filesystem::path& file);

}  // namespace kr
