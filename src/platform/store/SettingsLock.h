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
    bool acquire(std::chrono::milliseconds wait);
    const std::string& problem() const { return problem_; }

private:
    bool open();

    std::filesystem::path file_;
    FileDescriptor fd_;
    std::string problem_;
};

}  // namespace kr
