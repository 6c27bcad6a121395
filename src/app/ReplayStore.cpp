/*
 * Keeps replays by name in one of two places behind the same interface: files in a directory, or
 * entries of the page's storage with an index entry listing their names. The directory is its own
 * list, while the page's index and entries have to be kept in step by write(). freshReplayName()
 * works with either, as it only asks for the names.
 */
#include "app/ReplayStore.h"

#include <algorithm>
#include <ctime>
#include <system_error>

#include "app/ReplayFiles.h"
#include "platform/core/OutputFile.h"
#include "platform/store/PageStorage.h"

namespace kr {

namespace {

constexpr const char* kExtension = ".kreplay";
// The page's names, newest first, a line each; and before a name, the key
// of its bytes. Beside the settings' "kabaddi-raid/settings".
constexpr const char* kPageIndex = "kabaddi-raid/replays";
constexpr const char* kPageEntry = "kabaddi-raid/replay/";
constexpr std::size_t kMostInPage = 30;  // replays a page keeps (its storage is small)

class ReplayFiles : public ReplayStore {
public:
    explicit ReplayFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

    std::vector<std::string> names() const override {
        std::vector<std::string> found;
        std::error_code ec;
        // Errors go into ec instead of being thrown: a directory that is not there yet gives an
        // empty list, and a failure on the way ends the list early.
        for (std::filesystem::directory_iterator it(directory_, ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::filesystem::path& file = it->path();
            if (file.extension() == kExtension && it->is_regular_file(ec))
                found.push_back(file.stem().string());
        }
        // Sorting through reverse iterators puts the greatest name first, so "2026-12-31-204412"
        // comes before "2026-12-30-204412".
        std::sort(found.rbegin(), found.rend());
        return found;
    }

    std::optional<std::string> read(const std::string& name) const override {
        return readWholeFile(fileOf(name), kLargestReplayFile);
    }

    bool write(const std::string& name, const std::string& bytes, std::string& error) override {
        std::error_code ec;
        std::filesystem::create_directories(directory_, ec);
        // Done at each write, so a directory that already existed is also set to its owner alone.
        std::filesystem::permissions(directory_, std::filesystem::perms::owner_all, ec);
        return writeOutputFile(fileOf(name), bytes, error);
    }

private:
    static constexpr std::size_t kLargestReplayFile = std::size_t{4} << 20;
    std::filesystem::path fileOf(const std::string& name) const {
        return directory_ / (name + kExtension);
    }
    std::filesystem::path directory_;
};

// Splits at newlines and drops blank lines. Text without a last newline works too: find() then
// gives npos, which min() cuts to the text's size.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (end > at) out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

class PageReplays : public ReplayStore {
public:
    explicit PageReplays(PageStorage& storage) : storage_(storage) {}

    std::vector<std::string> names() const override {
        return lines(storage_.get(kPageIndex).value_or(""));
    }

    std::optional<std::string> read(const std::string& name) const override {
        return storage_.get(kPageEntry + name);
    }

    bool write(const std::string& name, const std::string& bytes, std::string& error) override {
        std::vector<std::string> kept = names();
        // A name kept again moves to the front instead of being listed twice.
        std::erase(kept, name);
        kept.insert(kept.begin(), name);
        // With 30 kept, a new name makes 31; the last one, the oldest, is removed before the new
        // bytes are stored, so its room is free for them.
        while (kept.size() > kMostInPage) {
            storage_.remove(kPageEntry + kept.back());
            kept.pop_back();
        }
        if (!storage_.set(kPageEntry + name, bytes)) {
            error = "the page's storage is full or switched off";
            return false;
        }
        std::string index;
        for (const std::string& n : kept) index += n + '\n';
        if (storage_.set(kPageIndex, index)) return true;
        // Bytes the index does not name would not be listed and could not make way later, so they
        // are taken out again.
        storage_.remove(kPageEntry + name);
        error = "the page's storage is full or switched off";
        return false;
    }

private:
    PageStorage& storage_;
};

}  // namespace

std::unique_ptr<ReplayStore> replayFilesIn(std::filesystem::path directory) {
    return std::make_unique<ReplayFiles>(std::move(directory));
}

std::unique_ptr<ReplayStore> replaysInPage(PageStorage& storage) {
    return std::make_unique<PageReplays>(storage);
}

std::string freshReplayName(const ReplayStore& store) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "replay";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
    const std::vector<std::string> taken = store.names();
    std::string name = text;
    // A second replay within the same second gets "-2", a third "-3".
    for (int n = 2; std::find(taken.begin(), taken.end(), name) != taken.end(); ++n)
        name = std::string(text) + "-" + std::to_string(n);
    return name;
}

}  // namespace kr
