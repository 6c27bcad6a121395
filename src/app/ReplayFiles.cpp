#include "app/ReplayFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/MatchRecording.h"

namespace kr {

namespace {

// Closes a descriptor as its scope ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes it now; false if the close failed (data not written).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

ReplayRefusal refusal(const std::filesystem::path& file, const std::string& why) {
    return {quotedPath(file) + ": " + why};
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string quotedPath(const std::filesystem::path& file) {
    std::string out = "'";
    for (const char c : file.string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f && c != '\'') {
            out += c;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(byte));
        out += escape;
    }
    return out + "'";
}

namespace {

// Reads a regular file of at most `largest` bytes; a line saying why not.
std::variant<std::string, std::string> readBounded(const std::filesystem::path& file,
                                                   std::size_t largest) {
    using Result = std::variant<std::string, std::string>;
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return Result(std::in_place_index<1>,
                      std::string("cannot be read: ") + std::strerror(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return Result(std::in_place_index<1>, "is not a replay file (not a file at all)");
    if (static_cast<std::uintmax_t>(info.st_size) > largest)
        return Result(std::in_place_index<1>, "is larger than any replay and cannot be played");
    std::string bytes(largest + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            return Result(std::in_place_index<1>,
                          std::string("cannot be read: ") + std::strerror(errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // A file that grew past the limit meanwhile is refused as too large.
    if (got > largest)
        return Result(std::in_place_index<1>, "is larger than any replay and cannot be played");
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

bool writeWholeFile(const std::filesystem::path& file, const std::string& bytes,
                    std::string& error) {
    const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
    std::string temporary = (dir / (file.filename().string() + ".tmp-XXXXXX")).string();
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) {
        error = "cannot write " + quotedPath(file) + ": " + std::strerror(errno);
        return false;
    }
    const bool written = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    const int writeErrno = errno;
    if (!fd.close() || !written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        error =
            "cannot write " + quotedPath(file) + ": " + std::strerror(written ? errno : writeErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool writeReplayFile(const std::filesystem::path& file, const Replay& replay, std::string& error) {
    return writeWholeFile(file, encodeReplay(replay), error);
}

}  // namespace kr
