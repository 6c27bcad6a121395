#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/SettingsBackend.h"

namespace kr {

// Settings kept in `<dir>/settings`. Writes go to `settings.tmp` first and are
// renamed over the file, so a crash leaves either the old or the new text.
class FileSettingsBackend : public SettingsBackend {
public:
    explicit FileSettingsBackend(std::filesystem::path dataDirectory);

    // Nothing when there is no file; an empty string when one is there but
    // cannot be read, so the store moves it aside instead of writing over it.
    std::optional<std::string> read() override;
    bool write(const std::string& text) override;
    // Renames the file to `settings.corrupt-<UTC time>[-N]`; empty on failure.
    std::string keepAside() override;
    std::string describe() const override { return file_.string(); }

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path directory_;
    std::filesystem::path file_;
};

// Where the game keeps its data: $XDG_DATA_HOME/kabaddi-raid when that is an
// absolute path, else $HOME/.local/share/kabaddi-raid, else ./kabaddi-raid-data.
std::filesystem::path defaultDataDirectory();

}  // namespace kr
