#pragma once

#include <optional>
#include <string>

namespace kr {

// A web page's own key-value storage (the browser's local storage): text
// values under text keys, kept by the browser for the page's origin.
class PageStorage {
public:
    virtual ~PageStorage() = default;
    // The value under `key`, or nothing when there is none.
    virtual std::optional<std::string> get(const std::string& key) = 0;
    // Stores `value` under `key` as one step; false when the browser
    // refuses (storage full or switched off).
    virtual bool set(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
    // Copies the value under `from` to `to` as the browser holds it, so text
    // the game never wrote (any character at all) comes across unchanged;
    // false when there is none or the browser refuses.
    virtual bool copy(const std::string& from, const std::string& to) = 0;
};

}  // namespace kr
