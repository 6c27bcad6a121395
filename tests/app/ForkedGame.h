#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace kr::test {

// How a forked copy of the game ended and what it wrote on its standard error.
struct ForkedRun {
    bool exited = false;  // ended by returning, not by a signal (a sanitizer's abort)
    int status = -1;      // its exit status when it exited
    std::string err;
};

struct ForkOptions {
    // Where its standard output goes ("/dev/full"); by default, thrown away.
    std::string out = "/dev/null";
    // Asks it to stop with SIGTERM this long after it started.
    std::optional<std::chrono::milliseconds> terminateAfter;
};

// Runs `game` in a forked copy of this process, as the program would run:
// what it returns is the exit status, its standard error is kept. An alarm
// ends a copy that hangs, so a hang fails the test instead of holding up
// the run.
inline ForkedRun runForked(const std::function<int()>& game, const ForkOptions& options = {}) {
    int channel[2];
    if (::pipe(channel) != 0) return {};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        ::alarm(60);
        ::close(channel[0]);
        ::dup2(channel[1], 2);
        ::close(channel[1]);
        const int out = ::open(options.out.c_str(), O_WRONLY | O_CLOEXEC);
        if (out >= 0) ::dup2(out, 1);
        const int status = game();
        std::cout.flush();
        ::_exit(status);
    }
    ::close(channel[1]);
    std::thread terminate;
    if (options.terminateAfter) {
        terminate = std::thread([pid, wait = *options.terminateAfter] {
            std::this_thread::sleep_for(wait);
            ::kill(pid, SIGTERM);
        });
    }
    ForkedRun run;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        run.err.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    if (terminate.joinable()) terminate.join();
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace kr::test
