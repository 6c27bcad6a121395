#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/SettingsBackend.h"

namespace kr {

// Settings kept in `<dir>/settings`. Each write goes to a temporary file of
// its own first and is renamed over the file, so a crash leaves either the old
// or the new text. Copies of the game sharing the directory take turns
// through `settings.lock` to change it, so none loses another's write; a
// read needs no turn, as it sees a whole file either way. At start, temporary files left by copies
// that died mid-save are removed. Only a regular file of at most kLargestFile bytes is read; a
// symbolic link to one is followed, and written through, so the link stays.
class FileSettingsBackend : public SettingsBackend {
public:
    static constexpr std::size_t kLargestFile = kLargestSettingsText;

    // `lockWait`: how long to wait for another copy to finish with the lock
    // before giving up on a save.
    explicit FileSettingsBackend(std::filesystem::path dataDirectory,
                                 std::chrono::milliseconds lockWait = std::chrono::seconds(2));

    StoredSettings read() override;
    // Damaged contents are kept aside as `settings.corrupt-<UTC time>[-N]`:
    // renamed, or for a link to a file, copied.
    SettingsUpdate update(const Decision& decide) override;
    std::string describe() const override;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path directoryOrHere() const;
    // Removes stale temporary files; lines for the log about any it left.
    std::vector<std::string> tidy();
    std::filesystem::path freeKeptName(std::string& problem) const;
    std::string keepAside(std::string& problem);
    std::filesystem::path writeTarget(std::vector<std::string>& warnings) const;
    bool replace(const std::string& text, SettingsUpdate& result);

    std::filesystem::path directory_;
    std::filesystem::path file_;
    std::filesystem::path lockFile_;
    std::chrono::milliseconds lockWait_;
    bool tidied_ = false;
};

// Where a program keeps its data in a folder of its own name: $XDG_DATA_HOME/
// <folder> when that is an absolute path, else $HOME/.local/share/<folder>,
// else ./<folder>-data.
std::filesystem::path defaultDataDirectory(std::string_view folder);

}  // namespace kr
