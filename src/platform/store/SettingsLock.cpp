#include "platform/store/SettingsLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>

#include "platform/core/Quote.h"

namespace kr {

namespace {

std::string reason(int error) {
    return std::system_category().message(error);
}

// Never blocking, should something other than a file have the name.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Takes the data directory's own lock for a moment, so that two copies
// meeting the same broken lock file do not both replace it (the second
// would remove the first one's new file). Not having it only leaves that
// rare race open, so it is not waited for long.
FileDescriptor lockDirectory(const std::filesystem::path& directory) {
    FileDescriptor fd(
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (int tries = 0; fd.valid() && tries < 100; ++tries) {
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) return fd;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return FileDescriptor();
}

}  // namespace

bool SettingsLock::create() {
    // Made by us: 0600 whatever the umask, so the next start can open it again.
    FileDescriptor made(::open(file_.c_str(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, 0600));
    if (!made.valid()) return false;
    ::fchmod(made.get(), 0600);
    fd_ = std::move(made);
    return true;
}

bool SettingsLock::openExisting() {
    // Someone else's lock file may be ours only to read; a lock needs no more.
    for (const int access : {O_RDWR, O_RDONLY}) {
        fd_ = FileDescriptor(::open(file_.c_str(), access | kOpenFlags));
        if (fd_.valid()) return true;
    }
    return false;
}

bool SettingsLock::replace(int whyNot) {
    const FileDescriptor directory = lockDirectory(file_.parent_path());
    if (openExisting()) return true;  // another copy replaced it meanwhile
    if (::unlink(file_.c_str()) != 0 || !create()) return false;
    replaced_ = "settings: replaced " + quote(file_.string()) +
                ", a lock file the game could not open (" + reason(whyNot) + ")";
    return true;
}

bool SettingsLock::open() {
    if (create()) return true;
    int error = errno;
    if (error == EEXIST) {
        if (openExisting()) return true;
        error = errno;
        // It holds no data: one the game cannot open (mode 000, root's after
        // a run under sudo, a dangling link) is replaced, where the data
        // directory lets the game.
        if (replace(error)) return true;
    }
    problem_ = "cannot open " + quote(file_.string()) + " (" + reason(error) + ")";
    return false;
}

bool SettingsLock::acquire(std::chrono::milliseconds wait) {
    if (!fd_.valid() && !open()) return false;
    constexpr int operation = LOCK_EX | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd_.get(), operation) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            problem_ = "cannot lock " + quote(file_.string()) + " (" + reason(errno) + ")";
            return false;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) break;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    problem_ = "another copy of the game held " + quote(file_.string()) + " for over " +
               std::to_string(wait.count()) + " ms";
    return false;
}

}  // namespace kr
