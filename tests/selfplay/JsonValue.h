/*
 * A recursive-descent parser and the tree it builds. value() picks a branch from the next
 * character; object() and array() call it back for whatever they hold, so nesting in the text
 * becomes nesting of calls. All of them advance one shared cursor over the text, and a failure at
 * any depth returns an empty optional that each caller passes up. Tests then walk the finished
 * tree by field name.
 */
#pragma once

// Reads the JSON the game writes for tools (numbers, strings without
// escapes, true/false/null, arrays and objects), so a test reads a line as
// any tool would. Anything it does not understand reads as nothing.

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::test {

// One node of the tree. kind tells which member was filled; the others keep their defaults, so
// reading a number as text gives an empty string and not an error.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> fields;

    bool isNull() const { return kind == Kind::Null; }
    // A field of an object; a null value when it has none.
    const JsonValue& operator[](const std::string& name) const {
        // One shared null, so the returned reference stays valid and a chain such as
        // v["points"]["A"] can run through a missing field and end in null.
        static const JsonValue none;
        auto it = fields.find(name);
        return it == fields.end() ? none : it->second;
    }
    int integer() const { return static_cast<int>(number); }
    std::vector<int> integers() const {
        std::vector<int> out;
        for (const JsonValue& item : items) out.push_back(item.integer());
        return out;
    }
};

class JsonReader {
public:
    // Keeps only a view: the characters must outlive the reader, though not the values it returns,
    // which own their strings.
    explicit JsonReader(std::string_view text) : s_(text) {}
    // The whole text as one value, nothing when it is not that.
    std::optional<JsonValue> readWhole() {
        std::optional<JsonValue> v = value();
        skip();
        // Text left over after the value fails the whole read, so "{} x" gives nothing.
        if (!v || i_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    void skip() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    // Skips white space first. On a mismatch the character stays unread, so the caller can try
    // another one.
    bool eat(char c) {
        skip();
        if (i_ >= s_.size() || s_[i_] != c) return false;
        ++i_;
        return true;
    }
    bool word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    std::optional<std::string> string() {
        if (!eat('"')) return std::nullopt;
        const std::size_t end = s_.find('"', i_);
        if (end == std::string_view::npos) return std::nullopt;
        std::string out(s_.substr(i_, end - i_));
        i_ = end + 1;
        return out;
    }
    std::optional<JsonValue> value() {
        skip();
        if (i_ >= s_.size()) return std::nullopt;
        JsonValue v;
        const char c = s_[i_];
        if (c == '{') return object();
        if (c == '[') return array();
        if (c == '"') {
            auto text = string();
            if (!text) return std::nullopt;
            v.kind = JsonValue::Kind::String;
            v.text = *text;
            return v;
        }
        if (word("null")) return v;
        if (word("true") || word("false")) {
            v.kind = JsonValue::Kind::Bool;
            // The cursor is just past the word, and both words end in e; the letter before it is u
            // in "true" and s in "false".
            v.boolean = s_[i_ - 1] == 'e' && s_[i_ - 2] == 'u';
            return v;
        }
        // strtod needs a terminated string, which a view does not promise, so up to 40 characters
        // are copied. From "287.5," it stops at the comma and the cursor moves by 5.
        const std::string rest(s_.substr(i_, 40));
        char* end = nullptr;
        v.number = std::strtod(rest.c_str(), &end);
        if (end == rest.c_str()) return std::nullopt;
        i_ += static_cast<std::size_t>(end - rest.c_str());
        v.kind = JsonValue::Kind::Number;
        return v;
    }
    std::optional<JsonValue> array() {
        JsonValue v;
        v.kind = JsonValue::Kind::Array;
        eat('[');
        // The empty array is settled here because the loop requires an item on each pass; that is
        // also why "[1,]" is refused.
        if (eat(']')) return v;
        do {
            auto item = value();
            if (!item) return std::nullopt;
            v.items.push_back(std::move(*item));
        } while (eat(','));
        if (!eat(']')) return std::nullopt;
        return v;
    }
    std::optional<JsonValue> object() {
        JsonValue v;
        v.kind = JsonValue::Kind::Object;
        eat('{');
        if (eat('}')) return v;
        do {
            auto name = string();
            if (!name || !eat(':')) return std::nullopt;
            auto field = value();
            if (!field) return std::nullopt;
            // A name given twice keeps its later value.
            v.fields[*name] = std::move(*field);
        } while (eat(','));
        if (!eat('}')) return std::nullopt;
        return v;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

}  // namespace kr::test
