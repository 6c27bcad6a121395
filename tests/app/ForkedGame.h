#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace kr::test {

// How a forked copy of the game ended and what it wrote.
struct ForkedRun {
    bool exited = false;  // ended by returning, not by a signal (a sanitizer's abort)
    int status = -1;      // its exit status when it exited
    std::string err;
    std::string out;  // its standard output, when kept
};

struct ForkOptions {
    // Where its standard output goes ("/dev/full"); empty keeps it, through
    // a pipe, in ForkedRun::out.
    std::string out = "/dev/null";
    // Asks it to stop with SIGTERM this long after it started.
    std::optional<std::chrono::milliseconds> terminateAfter;
};

// The status of a copy that ended with memory it lost hold of (sanitizer
// builds), as the leak check at a process's exit would have found.
constexpr int kLeaked = 23;

inline bool leaksFound() {
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

// Everything that comes out of `fd` until its writer closes it.
inline std::string readToTheEnd(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Runs `game` in a forked copy of this process, as the program would run:
// what it returns is the exit status, its standard error is kept. An alarm
// ends a copy that hangs, so a hang fails the test instead of holding up
// the run.
inline ForkedRun runForked(const std::function<int()>& game, const ForkOptions& options = {}) {
    int err[2], out[2];
    if (::pipe(err) != 0) return {};
    if (::pipe(out) != 0) return {};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        ::alarm(60);
        ::dup2(err[1], 2);
        if (options.out.empty()) {
            ::dup2(out[1], 1);
        } else if (const int file = ::open(options.out.c_str(), O_WRONLY); file >= 0) {
            ::dup2(file, 1);
            ::close(file);
        }
        for (const int fd : {err[0], err[1], out[0], out[1]}) ::close(fd);
        const int status = game();
        std::cout.flush();
        ::_exit(leaksFound() ? kLeaked : status);
    }
    ::close(err[1]);
    ::close(out[1]);
    ForkedRun run;
    std::thread output([&run, fd = out[0]] { run.out = readToTheEnd(fd); });
    std::thread terminate;
    if (options.terminateAfter) {
        terminate = std::thread([pid, wait = *options.terminateAfter] {
            std::this_thread::sleep_for(wait);
            ::kill(pid, SIGTERM);
        });
    }
    run.err = readToTheEnd(err[0]);
    output.join();
    if (terminate.joinable()) terminate.join();
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace kr::test
