#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/core/FileDescriptor.h"

namespace kr {

// An advisory lock (flock) on one lock file that every copy of the game using
// the same data directory takes: shared to read, exclusive to change. Held
// until the object goes, or until the process dies, so a killed copy never
// leaves the directory locked.
class SettingsLock {
public:
    enum class Mode { Shared, Exclusive };

    explicit SettingsLock(std::filesystem::path file) : file_(std::move(file)) {}

    // Tries for at most `wait`; false, with a reason, when it cannot have it.
    bool acquire(Mode mode, std::chrono::milliseconds wait);
    const std::string& problem() const { return problem_; }

private:
    bool open();

    std::filesystem::path file_;
    FileDescriptor fd_;
    std::string problem_;
};

}  // namespace kr
