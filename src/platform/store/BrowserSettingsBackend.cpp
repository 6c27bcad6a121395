/*
 * Keeps the settings as one text value in the page's storage. An update reads the value, lets the
 * caller's decision choose the change, moves the old value aside if asked, and only then writes. A
 * step that fails ends the update there with a problem text.
 */
#include "platform/store/BrowserSettingsBackend.h"

#include <utility>

namespace kr {

namespace {
// Bounded so a storage that reports every key taken cannot spin forever.
constexpr int kMostKeptCopies = 1000;
}  // namespace

BrowserSettingsBackend::BrowserSettingsBackend(std::unique_ptr<PageStorage> storage,
                                               std::string key, std::function<std::string()> now)
    : storage_(std::move(storage)),
      key_(std::move(key)),
      now_(now ? std::move(now) : utcTimeStamp) {}

StoredSettings BrowserSettingsBackend::read() {
    StoredSettings stored;
    // A stored empty string still counts as Present; only a missing key skips this.
    if (std::optional<std::string> text = storage_->get(key_)) {
        stored.state = StoredSettings::State::Present;
        stored.text = std::move(*text);
    }
    return stored;
}

SettingsUpdate BrowserSettingsBackend::update(const Decision& decide) {
    const SettingsChange change = decide(read());
    SettingsUpdate result;
    // Goes before the write, which would replace the damaged text; if it fails, nothing is
    // written.
    if (change.keepAside) {
        result.keptAt = keepAside();
        if (result.keptAt.empty()) {
            result.problem = "the page's storage could not keep the damaged settings aside";
            return result;
        }
    }
    // With no new text the key is left alone, so after a keep-aside it stays gone.
    if (change.text && !storage_->set(key_, *change.text)) {
        result.problem = "the page's storage refused the settings (full or switched off)";
        return result;
    }
    result.done = true;
    return result;
}

std::string BrowserSettingsBackend::keepAside() {
    if (!storage_->get(key_)) return {};
    const std::string base = key_ + ".corrupt-" + now_();
    std::string kept = base;
    // A taken base name is followed by -1, -2 and so on; if -1000 is taken too, the search gives
    // up.
    for (int n = 1; storage_->get(kept); ++n) {
        if (n > kMostKeptCopies) return {};
        kept = base + "-" + std::to_string(n);
    }
    // Copied by the page, not through our bytes: text another program put
    // there keeps its characters.
    if (!storage_->copy(key_, kept)) return {};
    storage_->remove(key_);
    return "the page's storage, " + kept;
}

std::string BrowserSettingsBackend::describe() const {
    return "the page's storage, " + key_;
}

}  // namespace kr
