/*
 * Stores each reported line with its level and echoes it to standard error when echo is on. The
 * count and the search walk the stored lines, so they answer only for what is still kept.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <iostream>

namespace kr {

namespace {
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

// Keep memory bounded in long headless runs; the newest lines matter most.
constexpr std::size_t kMaxKeptLines = 4096;
}  // namespace

void Log::write(LogLevel level, std::string_view message) {
    // At 4096 lines the oldest 2048 go in one erase, so the shifting cost falls once per 2048
    // writes rather than on each one.
    if (lines_.size() >= kMaxKeptLines)
        lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
    lines_.push_back({level, std::string(message)});
    if (echo_) std::cerr << prefix(level) << message << '\n';
}

int Log::errorCount() const {
    return static_cast<int>(std::count_if(
        lines_.begin(), lines_.end(), [](const Line& l) { return l.level == LogLevel::Error; }));
}

bool Log::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace kr
