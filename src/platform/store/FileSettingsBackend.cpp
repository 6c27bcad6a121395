#include "platform/store/FileSettingsBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/core/FileDescriptor.h"
#include "platform/core/Quote.h"
#include "platform/store/SettingsLock.h"

namespace kr {

namespace fs = std::filesystem;

namespace {

using State = StoredSettings::State;

std::string reason(int error) {
    return std::system_category().message(error);
}

StoredSettings found(State state, std::string textOrProblem) {
    StoredSettings stored;
    stored.state = state;
    if (state == State::Present) {
        stored.text = std::move(textOrProblem);
    } else {
        stored.problem = std::move(textOrProblem);
    }
    return stored;
}

// What stands where the file should be, for the log.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "something else";
}

// Only a name that leads to nothing is "nothing stored"; a name we may not
// follow or open is someone's file and stays as it is.
StoredSettings openFailure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return found(State::Absent, {});
        case ELOOP:
            return found(State::Damaged, "a loop of symbolic links, not a file");
        case ENXIO:
            return found(State::Damaged, "a socket or device, not a file");
        default:
            return found(State::Unreadable, reason(error));
    }
}

// Reads up to `limit` bytes; false (with errno set) when a read fails.
bool readAtMost(int fd, std::size_t limit, std::string& text) {
    char buffer[65536];
    while (text.size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - text.size());
        const ssize_t got = ::read(fd, buffer, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

StoredSettings readSettingsFile(const fs::path& file) {
    // Without blocking, so a named pipe in its place cannot hold up the game.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) return openFailure(errno);
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return found(State::Unreadable, reason(errno));
    if (!S_ISREG(status.st_mode)) {
        return found(State::Damaged, kindOf(status.st_mode) + ", not a file");
    }
    std::string text;
    // One byte past the limit tells a file at the limit from a longer one.
    if (!readAtMost(fd.get(), FileSettingsBackend::kLargestFile + 1, text)) {
        return found(State::Unreadable, reason(errno));
    }
    if (text.size() > FileSettingsBackend::kLargestFile) {
        return found(State::Damaged, "larger than 1 MiB");
    }
    return found(State::Present, std::move(text));
}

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

// Creates `directory` and its missing parents, each new one 0700 whatever the
// umask: a player's saved state is theirs alone.
bool makePrivateDirectories(const fs::path& directory, std::string& problem) {
    struct stat status {};
    if (::stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return true;
    fs::path sofar;
    for (const auto& part : directory) {
        sofar /= part;
        if (::mkdir(sofar.c_str(), 0700) == 0) {
            ::chmod(sofar.c_str(), 0700);
        } else if (errno != EEXIST) {
            problem = "cannot create " + quote(sofar.string()) + " (" + reason(errno) + ")";
            return false;
        }
    }
    if (::stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        problem = quote(directory.string()) + " is not a directory";
        return false;
    }
    return true;
}

// Makes a rename inside the directory survive a power cut.
bool syncDirectory(const fs::path& directory) {
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && ::fsync(fd.get()) == 0 && fd.close();
}

// Writes `text` to a new file of its own beside `target` and names it in
// `temp`; false, with the reason in errno, when that fails part way.
bool writeTemporary(const fs::path& target, const std::string& text, std::string& temp) {
    temp = (target.parent_path() / (target.filename().string() + ".tmp-XXXXXX")).string();
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.valid()) {
        temp.clear();
        return false;
    }
    return ::fchmod(fd.get(), 0600) == 0 && writeAll(fd.get(), text) && ::fsync(fd.get()) == 0 &&
           fd.close();
}

// Where a chain of symbolic links starting at `file` ends: the first name
// that is not a link, and what is there (not_found for nothing; symlink
// when the chain loops or cannot be read).
struct LinkEnd {
    fs::path path;
    fs::file_type type = fs::file_type::none;
    bool viaLink = false;  // `file` itself is a link
};

LinkEnd followLinks(const fs::path& file) {
    constexpr int kMostLinks = 40;  // as the kernel follows them
    LinkEnd end{file};
    std::error_code ec;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        end.type = fs::symlink_status(end.path, ec).type();
        if (end.type != fs::file_type::symlink) return end;
        const fs::path to = fs::read_symlink(end.path, ec);
        if (ec) return end;
        end.path = to.is_absolute() ? to : end.path.parent_path() / to;
        end.viaLink = true;
    }
    return end;
}

bool isDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path.empty() ? fs::path(".") : path, ec);
}

// Copies `from` to `to`, a name nothing has yet, 0600 and flushed to disk;
// false with a reason, leaving no part of a copy behind.
bool copyToNewFile(const fs::path& from, const fs::path& to, std::string& problem) {
    FileDescriptor in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!in.valid()) {
        problem = "cannot read " + quote(from.string()) + " (" + reason(errno) + ")";
        return false;
    }
    FileDescriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!out.valid()) {
        problem = "cannot make " + quote(to.string()) + " (" + reason(errno) + ")";
        return false;
    }
    bool copied = ::fchmod(out.get(), 0600) == 0;
    for (std::string block; copied;) {
        block.clear();
        copied = readAtMost(in.get(), 65536, block);
        if (!copied || block.empty()) break;
        copied = writeAll(out.get(), block);
    }
    copied = copied && ::fsync(out.get()) == 0 && out.close();
    if (copied) return true;
    problem = "cannot copy it to " + quote(to.string()) + " (" + reason(errno) + ")";
    ::unlink(to.c_str());
    return false;
}

// Names a save gives its temporary file (and the one older versions of the
// game gave theirs).
bool isTemporaryName(const std::string& name) {
    constexpr std::string_view kStem = "settings.tmp";
    constexpr std::size_t kUniqueChars = 6;  // mkstemp's XXXXXX
    return name == kStem || (name.size() == kStem.size() + 1 + kUniqueChars &&
                             name.rfind(kStem, 0) == 0 && name[kStem.size()] == '-');
}

// True when anything, even a dangling link, already has that name.
bool taken(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    return status.type() != fs::file_type::not_found;
}

}  // namespace

FileSettingsBackend::FileSettingsBackend(fs::path dataDirectory, std::chrono::milliseconds lockWait)
    : directory_(std::move(dataDirectory)),
      file_(directory_ / "settings"),
      lockFile_(directory_ / "settings.lock"),
      lockWait_(lockWait) {}

std::string FileSettingsBackend::describe() const {
    return quote(file_.string());
}

StoredSettings FileSettingsBackend::read() {
    SettingsLock lock(lockFile_);
    std::vector<std::string> warnings;
    // At start, when no other copy is busy, clear away what dead ones left.
    // A read never waits for the lock: it sees a whole file either way, as
    // writes are renames, and a copy stopped mid-save must not hold up the start.
    if (!tidied_ && lock.acquire(std::chrono::milliseconds(0))) warnings = tidy();
    if (!lock.replaced().empty()) warnings.insert(warnings.begin(), lock.replaced());
    StoredSettings stored = readSettingsFile(file_);
    stored.warnings = std::move(warnings);
    return stored;
}

SettingsUpdate FileSettingsBackend::update(const Decision& decide) {
    SettingsUpdate result;
    if (!makePrivateDirectories(directoryOrHere(), result.problem)) return result;
    SettingsLock lock(lockFile_);
    const bool locked = lock.acquire(lockWait_);
    if (!lock.replaced().empty()) result.warnings.push_back(lock.replaced());
    if (!locked) {
        result.problem = lock.problem();
        return result;
    }
    if (!tidied_) {
        const std::vector<std::string> left = tidy();
        result.warnings.insert(result.warnings.end(), left.begin(), left.end());
    }
    const SettingsChange change = decide(readSettingsFile(file_));
    if (change.keepAside) {
        result.keptAt = keepAside(result.problem);
        if (result.keptAt.empty()) return result;
    }
    if (change.text && !replace(*change.text, result)) return result;
    result.done = true;
    return result;
}

std::vector<std::string> FileSettingsBackend::tidy() {
    // Called holding the lock alone: a live copy makes a temporary file only
    // while it holds the lock, so any there now belongs to a copy that died.
    tidied_ = true;
    std::vector<std::string> warnings;
    std::error_code ec;
    for (fs::directory_iterator it(directoryOrHere(), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!isTemporaryName(it->path().filename().string())) continue;
        struct stat status {};
        if (::lstat(it->path().c_str(), &status) != 0) continue;
        if (S_ISREG(status.st_mode)) {
            ::unlink(it->path().c_str());
            continue;
        }
        warnings.push_back("settings: left " + quote(it->path().string()) +
                           " alone: " + kindOf(status.st_mode) +
                           " where the game keeps temporary files; saves use other names");
    }
    return warnings;
}

fs::path FileSettingsBackend::directoryOrHere() const {
    return directory_.empty() ? fs::path(".") : directory_;
}

fs::path FileSettingsBackend::writeTarget(std::vector<std::string>& warnings) const {
    // Through a link the player made to a file, or to a name in a directory
    // that is there, so the link stays; else the name itself.
    const LinkEnd end = followLinks(file_);
    if (!end.viaLink || end.type == fs::file_type::regular) return end.path;
    if (end.type == fs::file_type::not_found && isDirectory(end.path.parent_path()))
        return end.path;
    if (end.type == fs::file_type::not_found) {
        warnings.push_back("settings: " + quote(file_.string()) + " was a link to " +
                           quote(end.path.string()) +
                           ", whose directory is missing; saved the settings in place of the link");
    }
    return file_;
}

bool FileSettingsBackend::replace(const std::string& text, SettingsUpdate& result) {
    // Never write what the next start would refuse to read.
    if (text.size() > kLargestFile) {
        result.problem = "the settings would be larger than 1 MiB";
        return false;
    }
    const fs::path target = writeTarget(result.warnings);
    std::string temp;
    if (!writeTemporary(target, text, temp)) {
        result.problem = "cannot write a temporary file beside " + quote(target.string()) + " (" +
                         reason(errno) + ")";
        if (!temp.empty()) ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        result.problem = "cannot rename " + quote(temp) + " to " + quote(target.string()) + " (" +
                         reason(errno) + ")";
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(target.parent_path().empty() ? fs::path(".") : target.parent_path());
    return true;
}

fs::path FileSettingsBackend::freeKeptName(std::string& problem) const {
    const std::string base = "settings.corrupt-" + utcTimeStamp();
    fs::path kept = directory_ / base;
    // Bounded so a directory we cannot inspect does not spin forever.
    for (int n = 1; taken(kept); ++n) {
        if (n > 1000) {
            problem = "no free name to keep it aside under";
            return {};
        }
        kept = directory_ / (base + "-" + std::to_string(n));
    }
    return kept;
}

std::string FileSettingsBackend::keepAside(std::string& problem) {
    const fs::path kept = freeKeptName(problem);
    if (kept.empty()) return {};
    const LinkEnd end = followLinks(file_);
    if (end.viaLink && end.type == fs::file_type::regular) {
        // A link the player made stays: the bytes of its file are copied
        // aside, and the file goes, for the next save to write through.
        if (!copyToNewFile(end.path, kept, problem)) return {};
        if (::unlink(end.path.c_str()) != 0) {
            problem = "cannot remove " + quote(end.path.string()) + " (" + reason(errno) + ")";
            ::unlink(kept.c_str());
            return {};
        }
    } else if (std::rename(file_.c_str(), kept.c_str()) != 0) {
        problem = "cannot rename it to " + quote(kept.string()) + " (" + reason(errno) + ")";
        return {};
    }
    syncDirectory(directoryOrHere());
    return quote(kept.string());
}

fs::path defaultDataDirectory(std::string_view folder) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / folder;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / folder;
    return fs::path(".") / (std::string(folder) + "-data");
}

}  // namespace kr
