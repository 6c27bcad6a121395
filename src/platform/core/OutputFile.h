#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FileDescriptor.h"

namespace kr {

// A file the game writes for whoever runs it: a sound recording, a
// screenshot, a replay. Every step is checked, the close included, and the
// first failure is kept as one line naming the file (quoted) and the
// system's reason.
class OutputFile {
public:
    // Opens `path` to write. A regular file, or a new one, is emptied.
    // Anything else is opened without waiting, so a named pipe that nobody
    // reads is refused at once instead of holding up the game; a pipe or a
    // device that opens is written as a stream. Nothing and a one-line
    // reason when it cannot be opened.
    static std::optional<OutputFile> open(const std::filesystem::path& path, std::string& error);

    // Appends `bytes`; false once any write has failed.
    bool write(std::string_view bytes);
    // Whether what was written can be written over (a regular file); a
    // stream only goes on.
    bool seekable() const { return seekable_; }
    // Writes `bytes` over what is at `offset`, in a seekable file.
    bool writeAt(std::uint64_t offset, std::string_view bytes);
    // Cuts a seekable file back to its first `size` bytes (what a failed
    // write left of itself goes); whether it could.
    bool cutTo(std::uint64_t size);
    // Closes the file; false with the first failure's line if any step
    // failed. Later calls give the same answer.
    bool close(std::string& error);

private:
    OutputFile(std::filesystem::path path, FileDescriptor fd, bool seekable);
    bool fail(int error);

    std::filesystem::path path_;
    FileDescriptor fd_;
    bool seekable_ = false;
    std::string problem_;  // the first failure, for close()
};

// Writes `bytes` to `path` as an OutputFile; false with a one-line reason.
bool writeOutputFile(const std::filesystem::path& path, std::string_view bytes, std::string& error);

// Flushes and closes the program's standard output, where its report went;
// false with a one-line reason if any of it could not be written (a full
// disk behind a redirection).
bool closeStandardOutput(std::string& error);

}  // namespace kr
