#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/SettingsBackend.h"

namespace kr {

using SettingsValues = std::map<std::string, std::int32_t>;

// The settings as text, the same in a file and in the page's storage: a
// header line, then one "key=value" line per key in key order, each key
// escaped so that no byte of it can break a line. Lines may end in "\r\n"
// (the file saved again by an editor on Windows); the game writes "\n".

// Why the text cannot be read, or nothing when `values` now holds all of it.
std::optional<std::string> parseSettings(std::string_view text, SettingsValues& values);
std::string formatSettings(const SettingsValues& values);
// The bytes `key` with `value` takes in the text, its line's end included.
std::size_t settingsLineSize(const std::string& key, std::int32_t value);
// The bytes of the text before its first key.
std::size_t settingsHeaderSize();

// What the store makes of what a backend found.
struct SettingsReading {
    enum class Verdict { Good, Damaged, Unreadable };
    Verdict verdict = Verdict::Good;
    SettingsValues values;
    std::string problem;
};
SettingsReading interpretSettings(const StoredSettings& stored);

}  // namespace kr
