#pragma once

#include <optional>
#include <string>

namespace kr {

// Where the settings store keeps its bytes: a file on desktop, browser
// storage later, memory in tests.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    // The stored text, or nothing when nothing has been stored yet.
    virtual std::optional<std::string> read() = 0;
    // Replaces the stored text as one step; false when it could not.
    virtual bool write(const std::string& text) = 0;
    // Moves unreadable contents out of the way and says where they went;
    // empty when they could not be moved.
    virtual std::string keepAside() = 0;
    // A name for log lines ("/home/x/.local/share/kabaddi-raid/settings").
    virtual std::string describe() const = 0;
};

}  // namespace kr
