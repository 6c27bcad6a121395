/*
 * Turns the settings map into text and back, and judges what a backend found. Reading checks the
 * header, then takes the lines one by one through parseLine, which decodes the key, reads the
 * number and adds the pair to the caller's map; the first bad line stops it with a reason. Writing
 * sends keys through encodeKey, and settingsLineSize measures with the same function, so sizes
 * agree with the text.
 */
#include "platform/store/SettingsText.h"

#include <charconv>
#include <utility>

namespace kr {

namespace {

constexpr std::string_view kHeader = "kabaddi-raid settings 1";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Bytes that would break the line format, plus '%' so escapes stay unambiguous.
bool needsEscape(unsigned char byte) {
    // Bytes from 0x80 up are not escaped, so UTF-8 letters in a key stay as they are.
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
        // High digit first: '=' is 0x3D, so the key "a=b" becomes "a%3Db".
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
        // Two digits must follow the '%': in "a%4" i is 1, and 1 + 2 reaches the size of 3.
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
    // from_chars stops at the first character it cannot use, so the end check catches "12x"; ec
    // catches empty text and 2147483648.
    return ec == std::errc() && ptr == end;
}

// Why the line cannot be read, or nothing when it was added to `values`.
std::optional<std::string> parseLine(std::string_view line, SettingsValues& values) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return "a line without '='";
    std::string key;
    if (!decodeKey(line.substr(0, equals), key)) return "a badly encoded key";
    std::int32_t value = 0;
    if (!parseValue(line.substr(equals + 1), value)) return "a value that is not a 32-bit integer";
    // emplace leaves an existing entry alone, so a key already in the map before parsing also
    // counts as given twice.
    if (!values.emplace(std::move(key), value).second) return "a key given twice";
    return std::nullopt;
}

// A line without the '\r' of a Windows line end. No key or value holds one
// raw: the game escapes it in keys, and values are digits.
std::string_view withoutReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::optional<std::string> parseSettings(std::string_view text, SettingsValues& values) {
    auto lineEnd = text.find('\n');
    if (withoutReturn(text.substr(0, lineEnd)) != kHeader) return "no settings header";
    int lineNumber = 1;
    // A '\n' at the very end starts no new line, and a header alone is valid, but an empty line in
    // between fails for want of '='.
    while (lineEnd != std::string_view::npos && lineEnd + 1 < text.size()) {
        const auto start = lineEnd + 1;
        lineEnd = text.find('\n', start);
        ++lineNumber;
        const auto line = text.substr(start, lineEnd == text.npos ? text.npos : lineEnd - start);
        if (auto problem = parseLine(withoutReturn(line), values)) {
            return "line " + std::to_string(lineNumber) + ": " + *problem;
        }
    }
    return std::nullopt;
}

std::string formatSettings(const SettingsValues& values) {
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

std::size_t settingsLineSize(const std::string& key, std::int32_t value) {
    // The ones are '=' and '\n': "a=b" with -5 takes 5 + 1 + 2 + 1 = 9 bytes.
    return encodeKey(key).size() + 1 + std::to_string(value).size() + 1;
}

std::size_t settingsHeaderSize() {
    return kHeader.size() + 1;
}

SettingsReading interpretSettings(const StoredSettings& stored) {
    using Verdict = SettingsReading::Verdict;
    SettingsReading reading;
    switch (stored.state) {
        case StoredSettings::State::Absent:
            // Nothing stored counts as Good, with no values.
            break;
        case StoredSettings::State::Present:
            if (auto problem = parseSettings(stored.text, reading.values)) {
                // Replaces the whole reading, because parseSettings leaves the pairs before the
                // bad line in the map.
                reading = {Verdict::Damaged, {}, std::move(*problem)};
            }
            break;
        case StoredSettings::State::Damaged:
            reading = {Verdict::Damaged, {}, stored.problem};
            break;
        case StoredSettings::State::Unreadable:
            reading = {Verdict::Unreadable, {}, stored.problem};
            break;
    }
    return reading;
}

}  // namespace kr
