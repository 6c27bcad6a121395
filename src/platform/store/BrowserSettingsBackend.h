#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/PageStorage.h"
#include "platform/store/SettingsBackend.h"

namespace kr {

// Settings kept in the page's storage under the key the program names (the
// game's "kabaddi-raid/settings"), as the same text the settings file
// holds. The browser replaces a value whole, so a write is one step as on
// disk. Damaged text is moved to `<key>.corrupt-<UTC time>[-N]`, never
// overwritten.
class BrowserSettingsBackend : public SettingsBackend {
public:
    // `now` gives the UTC time stamp for kept-aside copies.
    BrowserSettingsBackend(std::unique_ptr<PageStorage> storage, std::string key,
                           std::function<std::string()> now = {});

    StoredSettings read() override;
    // The page runs one copy of the game at a time, and the browser replaces
    // a value whole, so a change is one step as it is.
    SettingsUpdate update(const Decision& decide) override;
    std::string describe() const override;
    std::string placeName() const override { return "this browser"; }

private:
    // Copies the value to a free kept-aside key, then removes it; empty when
    // the copy could not be stored (the value then stays where it was).
    std::string keepAside();

    std::unique_ptr<PageStorage> storage_;
    std::string key_;
    std::function<std::string()> now_;
};

}  // namespace kr
