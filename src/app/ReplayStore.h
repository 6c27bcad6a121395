#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kr {

class PageStorage;

// Where the player's kept replays live: files in a directory (the data
// directory's replays/ on the desktop) or the page's storage in the
// browser. A replay's name says when it was kept, so names sort by time.
class ReplayStore {
public:
    virtual ~ReplayStore() = default;
    // Newest first.
    virtual std::vector<std::string> names() const = 0;
    // A kept replay's bytes; nothing when there is none or it cannot be read.
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    // Keeps `bytes` under `name`; false with the line saying why not.
    virtual bool write(const std::string& name, const std::string& bytes, std::string& error) = 0;
};

// Files `<name>.kreplay` in `directory`, made (for its owner alone) when the
// first is kept.
std::unique_ptr<ReplayStore> replayFilesIn(std::filesystem::path directory);
// Entries of the page's storage; the oldest make way beyond the most a page
// keeps.
std::unique_ptr<ReplayStore> replaysInPage(PageStorage& storage);

// A name for a replay kept now, not taken yet: "2026-12-31-204412".
std::string freshReplayName(const ReplayStore& store);

}  // namespace kr
