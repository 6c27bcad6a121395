#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

namespace kr {

// How a child process ended and what it wrote back.
struct ChildRun {
    bool couldNotDrop = false;   // it could not become the unprivileged user
    bool exitedCleanly = false;  // exit status 0, not stopped by a signal or the alarm
    std::string output;
};

// The user and group a child drops to, to meet permission errors as a
// player does; the tests here usually run as root, who would never see them.
constexpr uid_t kUnprivilegedId = 65534;

// Runs `body` in a forked copy of this process and gives back what it returned.
// With `unprivileged` a child of root first becomes user and group 65534.
// An alarm ends a child that hangs, so a hang fails the test instead of
// holding up the run.
inline ChildRun runInChild(bool unprivileged, const std::function<std::string()>& body) {
    constexpr int kCannotDrop = 77;
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        ::close(channel[0]);
        ::alarm(5);
        if (unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedId) != 0 ||
             ::setuid(kUnprivilegedId) != 0)) {
            ::_exit(kCannotDrop);
        }
        const std::string out = body();
        for (std::size_t at = 0; at < out.size();) {
            const ssize_t n = ::write(channel[1], out.data() + at, out.size() - at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildRun run;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.couldNotDrop = WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop;
    run.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace kr
