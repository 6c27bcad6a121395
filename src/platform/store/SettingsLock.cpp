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

}  // namespace

bool SettingsLock::open() {
    // Made by us: 0600 whatever the umask, so the next start can open it again.
    // Never blocking, should something other than a file have the name.
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    FileDescriptor made(::open(file_.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0600));
    if (made.valid()) {
        ::fchmod(made.get(), 0600);
        fd_ = std::move(made);
        return true;
    }
    int error = errno;
    if (error == EEXIST) {
        // Someone else's lock file may be ours only to read; a lock needs no more.
        for (const int access : {O_RDWR, O_RDONLY}) {
            fd_ = FileDescriptor(::open(file_.c_str(), access | kFlags));
            if (fd_.valid()) return true;
        }
        error = errno;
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
