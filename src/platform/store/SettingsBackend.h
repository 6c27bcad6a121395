#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kr {

// The most bytes of settings text a backend stores or reads: far more than
// the game's keys take, little enough to read at every start.
inline constexpr std::size_t kLargestSettingsText = std::size_t{1} << 20;

// What a backend found where the settings are kept.
struct StoredSettings {
    enum class State {
        Absent,      // nothing stored yet
        Present,     // `text` holds the stored bytes
        Damaged,     // something that can never hold settings (a pipe, a device, too big)
        Unreadable,  // something we may not read; it must be left exactly as it is
    };
    State state = State::Absent;
    std::string text;
    std::string problem;                // Damaged, Unreadable: why, for the log
    std::vector<std::string> warnings;  // anything else worth a line in the log
};

// What the store makes of what it found.
struct SettingsChange {
    bool keepAside = false;           // first move what is there out of the way
    std::optional<std::string> text;  // then store this; nothing leaves the place as it is
};

// How a change went.
struct SettingsUpdate {
    bool done = false;                  // everything asked for happened
    std::string keptAt;                 // where kept-aside contents went, for log lines
    std::string problem;                // when not done: why, for the log
    std::vector<std::string> warnings;  // anything else worth a line in the log
};

// Where the settings store keeps its bytes: a file on desktop, browser
// storage later, memory in tests.
class SettingsBackend {
public:
    using Decision = std::function<SettingsChange(const StoredSettings&)>;

    virtual ~SettingsBackend() = default;
    // What is stored now.
    virtual StoredSettings read() = 0;
    // Shows `decide` what is stored now and makes its change as one step, with
    // no other copy of the game in between, so no copy loses another's write.
    // `decide` is not called when the backend cannot even look.
    virtual SettingsUpdate update(const Decision& decide) = 0;
    // A name for log lines, quoted where it is a path
    // ("'/home/x/.local/share/kabaddi-raid/settings'").
    virtual std::string describe() const = 0;
    // What a player calls the place the settings are kept, for telling him
    // they cannot be saved there.
    virtual std::string placeName() const { return "this computer"; }
};

// "20260301T101500Z": the current UTC time as the names of kept-aside
// settings carry it.
std::string utcTimeStamp();

}  // namespace kr
