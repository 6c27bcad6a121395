/*
 * Reads and writes replay files, with a bound on what a read may take into memory. Both readers go
 * through readBounded(): readWholeFile() drops its reason, while readReplayFile() decodes the
 * bytes for this game's version and puts the file's name before a refusal from either step.
 */
#include "app/ReplayFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/MatchRecording.h"
#include "platform/core/FileDescriptor.h"
#include "platform/core/OutputFile.h"
#include "platform/core/Quote.h"

namespace kr {

namespace {

ReplayRefusal refusal(const std::filesystem::path& file, const std::string& why) {
    return {quote(file.string()) + ": " + why};
}

// Reads a regular file of at most `largest` bytes; a line saying why not.
std::variant<std::string, std::string> readBounded(const std::filesystem::path& file,
                                                   std::size_t largest) {
    using Result = std::variant<std::string, std::string>;
    // Both alternatives are std::string, so only the index tells them apart: 0 holds the bytes, 1
    // the reason.
    auto failed = [](std::string why) { return Result(std::in_place_index<1>, std::move(why)); };
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before fstat can
    // refuse it.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) return failed(std::string("cannot be read: ") + std::strerror(errno));
    struct stat info {};
    // Asked of the open descriptor, so the answer is about the very file that is read, even if the
    // path changes meanwhile.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return failed("is not a replay file (not a file at all)");
    if (static_cast<std::uintmax_t>(info.st_size) > largest)
        return failed("is larger than any replay and cannot be played");
    // One byte more than allowed, so that growth shows: with a limit of 10, an 11th byte read
    // makes got exceed largest.
    std::string bytes(largest + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        // A read that a signal interrupted before any byte came is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(std::string("cannot be read: ") + std::strerror(errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // A file that grew past the limit meanwhile is refused as too large.
    if (got > largest) return failed("is larger than any replay and cannot be played");
    bytes.resize(got);
    return Result(std::in_place_index<0>, std::move(bytes));
}

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::size_t largest) {
    auto read = readBounded(file, largest);
    if (read.index() != 0) return std::nullopt;
    return std::get<0>(std::move(read));
}

std::variant<Replay, ReplayRefusal> readReplayFile(const std::filesystem::path& file) {
    auto bytes = readBounded(file, kLargestReplay);
    if (bytes.index() != 0) return refusal(file, std::get<1>(bytes));
    auto read = decodeReplay(std::get<0>(bytes), gameVersion());
    if (auto* refused = std::get_if<ReplayRefusal>(&read)) return refusal(file, refused->line);
    return read;
}

bool writeReplayFile(const std::filesystem::path& file, const Replay& replay, std::string& error) {
    return writeOutputFile(file, encodeReplay(replay), error);
}

}  // namespace kr
