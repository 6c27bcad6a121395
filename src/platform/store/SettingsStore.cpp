#include "platform/store/SettingsStore.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace kr {

namespace {

constexpr std::string_view kHeader = "kabaddi-raid settings 1";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Bytes that would break the line format, plus '%' so escapes stay unambiguous.
bool needsEscape(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f || byte == '%' || byte == '=';
}

std::string encodeKey(const std::string& key) {
    std::string out;
    out.reserve(key.size());
    for (char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (!needsEscape(byte)) {
            out += c;
            continue;
        }
        out += '%';
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 0xf];
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// False when the text holds a broken escape or a byte we never write raw.
bool decodeKey(std::string_view encoded, std::string& out) {
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const auto byte = static_cast<unsigned char>(encoded[i]);
        if (byte != '%') {
            if (needsEscape(byte)) return false;
            out += encoded[i];
            continue;
        }
        if (i + 2 >= encoded.size()) return false;
        const int high = hexValue(encoded[i + 1]);
        const int low = hexValue(encoded[i + 2]);
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// Exactly an optional '-' and decimal digits that fit an int32.
bool parseValue(std::string_view text, std::int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Why the line cannot be read, or nothing when it was added to `values`.
std::optional<std::string> parseLine(std::string_view line,
                                     std::map<std::string, std::int32_t>& values) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return "a line without '='";
    std::string key;
    if (!decodeKey(line.substr(0, equals), key)) return "a badly encoded key";
    std::int32_t value = 0;
    if (!parseValue(line.substr(equals + 1), value)) return "a value that is not a 32-bit integer";
    if (!values.emplace(std::move(key), value).second) return "a key given twice";
    return std::nullopt;
}

// Why the text cannot be read, or nothing when `values` now holds all of it.
std::optional<std::string> parse(std::string_view text,
                                 std::map<std::string, std::int32_t>& values) {
    auto lineEnd = text.find('\n');
    if (text.substr(0, lineEnd) != kHeader) return "no settings header";
    int lineNumber = 1;
    while (lineEnd != std::string_view::npos && lineEnd + 1 < text.size()) {
        const auto start = lineEnd + 1;
        lineEnd = text.find('\n', start);
        ++lineNumber;
        const auto line = text.substr(start, lineEnd == text.npos ? text.npos : lineEnd - start);
        if (auto problem = parseLine(line, values)) {
            return "line " + std::to_string(lineNumber) + ": " + *problem;
        }
    }
    return std::nullopt;
}

std::string format(const std::map<std::string, std::int32_t>& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) {
        text += encodeKey(key);
        text += '=';
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}

// What the store makes of what a backend found.
struct Reading {
    enum class Verdict { Good, Damaged, Unreadable };
    Verdict verdict = Verdict::Good;
    std::map<std::string, std::int32_t> values;
    std::string problem;
};

Reading interpret(const StoredSettings& stored) {
    Reading reading;
    switch (stored.state) {
        case StoredSettings::State::Absent:
            break;
        case StoredSettings::State::Present:
            if (auto problem = parse(stored.text, reading.values)) {
                reading = {Reading::Verdict::Damaged, {}, std::move(*problem)};
            }
            break;
        case StoredSettings::State::Damaged:
            reading = {Reading::Verdict::Damaged, {}, stored.problem};
            break;
        case StoredSettings::State::Unreadable:
            reading = {Reading::Verdict::Unreadable, {}, stored.problem};
            break;
    }
    return reading;
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend, Log& log)
    : backend_(std::move(backend)), log_(&log), placeName_(backend_->placeName()) {
    load();
}

std::int32_t SettingsStore::getInt(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void SettingsStore::setInt(const std::string& key, std::int32_t value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    unsaved_[key] = value;
    changedSinceFlush_ = true;
    if (!held_) flush();
}

void SettingsStore::flush() {
    if (!changedSinceFlush_) return;
    changedSinceFlush_ = false;
    save();
}

void SettingsStore::load() {
    if (!backend_) return;
    const StoredSettings stored = backend_->read();
    logWarnings(stored.warnings);
    Reading first = interpret(stored);
    if (first.verdict == Reading::Verdict::Good) {
        values_ = std::move(first.values);
        return;
    }
    if (first.verdict == Reading::Verdict::Unreadable) return stayOffTheBackend(first.problem);
    // Damaged. Look again as part of moving it aside, so a file another copy
    // has just put in its place is not the one moved.
    std::optional<Reading> again;
    const SettingsUpdate moved = backend_->update([&](const StoredSettings& now) {
        again = interpret(now);
        SettingsChange change;
        change.keepAside = again->verdict == Reading::Verdict::Damaged;
        return change;
    });
    logWarnings(moved.warnings);
    if (!again) again = std::move(first);
    switch (again->verdict) {
        case Reading::Verdict::Good:
            values_ = std::move(again->values);
            return;
        case Reading::Verdict::Unreadable:
            return stayOffTheBackend(again->problem);
        case Reading::Verdict::Damaged:
            return reportDamage(again->problem, moved);
    }
}

void SettingsStore::logWarnings(const std::vector<std::string>& warnings) {
    for (const auto& warning : warnings) log_->warning(warning);
}

void SettingsStore::stayOffTheBackend(const std::string& problem) {
    log_->error("settings: cannot read " + backend_->describe() + " (" + problem +
                "); left it as it is and started with default settings, which will not be "
                "saved this session");
    backend_.reset();
    untoldFailure_ = true;
}

void SettingsStore::reportDamage(const std::string& problem, const SettingsUpdate& moved) {
    const std::string damaged = backend_->describe();
    if (!moved.done) {
        // Saving now would overwrite the only copy, so stay in memory.
        log_->error("settings: " + damaged + " is damaged (" + problem +
                    ") and could not be moved aside (" + moved.problem +
                    "); settings will not be saved this session");
        backend_.reset();
        untoldFailure_ = true;
        return;
    }
    // The damaged bytes stay for whoever wants to look at them; starting over
    // is safer than trusting half a file.
    log_->error("settings: " + damaged + " is damaged (" + problem + "); kept it as " +
                moved.keptAt + " and started with default settings");
}

void SettingsStore::save() {
    if (!backend_) return;
    std::optional<Reading> seen;
    const SettingsUpdate saved = backend_->update([&](const StoredSettings& now) {
        seen = interpret(now);
        SettingsChange change;
        // Never write over what we may not read.
        if (seen->verdict == Reading::Verdict::Unreadable) return change;
        change.keepAside = seen->verdict == Reading::Verdict::Damaged;
        change.text = format(mergedWith(seen->values));
        return change;
    });
    logWarnings(saved.warnings);
    if (seen && seen->verdict == Reading::Verdict::Unreadable) {
        return reportSaveFailure("cannot read it (" + seen->problem + ") and left it as it is");
    }
    if (!saved.done) return reportSaveFailure(saved.problem);
    unsaved_.clear();
    saveFailureReported_ = false;
    if (seen->verdict == Reading::Verdict::Damaged) {
        log_->error("settings: " + backend_->describe() + " was damaged (" + seen->problem +
                    "); kept it as " + saved.keptAt + " and saved the settings of this session");
    }
}

std::map<std::string, std::int32_t> SettingsStore::mergedWith(
    std::map<std::string, std::int32_t> stored) const {
    // Another copy of the game may have saved since we loaded: its keys stay,
    // ours fill the gaps, and what we changed since our last save wins.
    for (const auto& [key, value] : values_) stored.emplace(key, value);
    for (const auto& [key, value] : unsaved_) stored[key] = value;
    return stored;
}

void SettingsStore::reportSaveFailure(const std::string& problem) {
    // Said once: a disk that refuses one save usually refuses them all, until
    // a save works again. The values stay in memory for the next try.
    if (saveFailureReported_) return;
    saveFailureReported_ = true;
    untoldFailure_ = true;
    log_->error("settings: could not save " + backend_->describe() + " (" + problem +
                "); changes are kept until the game closes, and tried again with each change");
}

}  // namespace kr
