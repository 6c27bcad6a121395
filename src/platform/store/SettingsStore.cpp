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

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend, Log& log)
    : backend_(std::move(backend)), log_(&log) {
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
    save();
}

void SettingsStore::load() {
    if (!backend_) return;
    const auto text = backend_->read();
    if (!text) return;  // Nothing saved yet: a first run.
    std::map<std::string, std::int32_t> loaded;
    const auto problem = parse(*text, loaded);
    if (!problem) {
        values_ = std::move(loaded);
        return;
    }
    // Keep the damaged bytes for whoever wants to look at them, and start over
    // rather than trust half a file.
    const std::string damaged = backend_->describe();
    const std::string keptAt = backend_->keepAside();
    if (keptAt.empty()) {
        // Saving now would overwrite the only copy, so stay in memory.
        log_->error("settings: " + damaged + " is damaged (" + *problem +
                    ") and could not be moved aside; settings will not be saved this session");
        backend_.reset();
        return;
    }
    log_->error("settings: " + damaged + " is damaged (" + *problem + "); kept it as " + keptAt +
                " and started with default settings");
}

void SettingsStore::save() {
    if (!backend_) return;
    if (backend_->write(format(values_))) return;
    // The value stays in memory and the next change tries the whole file again.
    log_->error("settings: could not save " + backend_->describe() +
                "; the change lasts until the game closes");
}

}  // namespace kr
