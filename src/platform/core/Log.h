#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kr {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Lines go to standard error (unless muted) and are kept
// in memory so tests and the headless runner can read what was reported.
class Log {
public:
    void info(std::string_view message) { write(LogLevel::Info, message); }
    void warning(std::string_view message) { write(LogLevel::Warning, message); }
    void error(std::string_view message) { write(LogLevel::Error, message); }
    void write(LogLevel level, std::string_view message);

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    int errorCount() const;
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

    // Echo to standard error; on by default, tests turn it off.
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<Line> lines_;
    bool echo_ = true;
};

}  // namespace kr
