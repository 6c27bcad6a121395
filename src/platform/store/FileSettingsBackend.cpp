#include "platform/store/FileSettingsBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <utility>

namespace kr {

namespace fs = std::filesystem;

namespace {

// Closes the descriptor when the scope ends, on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, since close() can report a failed write-back.
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

std::optional<std::string> readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Makes a rename inside the directory survive a power cut.
bool syncDirectory(const fs::path& directory) {
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && ::fsync(fd.get()) == 0 && fd.close();
}

bool writeAndSync(const fs::path& path, const std::string& text) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    return fd.valid() && writeAll(fd.get(), text) && ::fsync(fd.get()) == 0 && fd.close();
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

// True when anything, even a dangling link, already has that name.
bool taken(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    return status.type() != fs::file_type::not_found;
}

}  // namespace

FileSettingsBackend::FileSettingsBackend(fs::path dataDirectory)
    : directory_(std::move(dataDirectory)), file_(directory_ / "settings") {}

std::optional<std::string> FileSettingsBackend::read() {
    FileDescriptor fd(::open(file_.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        return std::string();
    }
    return readAll(fd.get()).value_or(std::string());
}

bool FileSettingsBackend::write(const std::string& text) {
    std::error_code ec;
    if (!directory_.empty()) fs::create_directories(directory_, ec);
    if (ec) return false;
    const fs::path temp = directory_ / "settings.tmp";
    if (!writeAndSync(temp, text) || std::rename(temp.c_str(), file_.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return syncDirectory(directory_.empty() ? fs::path(".") : directory_);
}

std::string FileSettingsBackend::keepAside() {
    const std::string base = "settings.corrupt-" + utcStamp();
    fs::path kept = directory_ / base;
    // Bounded so a directory we cannot inspect does not spin forever.
    for (int n = 1; taken(kept); ++n) {
        if (n > 1000) return {};
        kept = directory_ / (base + "-" + std::to_string(n));
    }
    if (std::rename(file_.c_str(), kept.c_str()) != 0) return {};
    syncDirectory(directory_.empty() ? fs::path(".") : directory_);
    return kept.string();
}

fs::path defaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "kabaddi-raid";
    }
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "kabaddi-raid";
    return fs::path(".") / "kabaddi-raid-data";
}

}  // namespace kr
