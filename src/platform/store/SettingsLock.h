#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/core/FileDescriptor.h"

namespace kr {

// An advisory lock (flock) on one lock file that every copy of the game using
// the same data directory takes, alone, to change the settings. Held until
// the object goes, or until the process dies, so a killed copy never leaves
// the directory locked.
class SettingsLock {
public:
    explicit SettingsLock(std::filesystem::path file) : file_(std::move(file)) {}

    // Tries for at most `wait`; false, with a reason, when it cannot have it.
    // A lock file it cannot open is replaced when the directory allows.
    bool acquire(std::chrono::milliseconds wait);
    const std::string& problem() const { return problem_; }
    // A line for the log when it replaced the lock file; empty otherwise.
    const std::string& replaced() const { return replaced_; }

private:
    bool open();
    bool create();
    bool openExisting();
    bool replace(int whyNot);

    std::filesystem::path file_;
    FileDescriptor fd_;
    std::string problem_;
    std::string replaced_;
};

}  // namespace kr
