#include "platform/store/BrowserSettingsBackend.h"

#include <utility>

namespace kr {

namespace {
// Bounded so a storage that reports every key taken cannot spin forever.
constexpr int kMostKeptCopies = 1000;
}  // namespace

BrowserSettingsBackend::BrowserSettingsBackend(std::unique_ptr<PageStorage> storage,
                                               std::function<std::string()> now)
    : storage_(std::move(storage)), now_(now ? std::move(now) : utcTimeStamp) {}

StoredSettings BrowserSettingsBackend::read() {
    StoredSettings stored;
    if (std::optional<std::string> text = storage_->get(kKey)) {
        stored.state = StoredSettings::State::Present;
        stored.text = std::move(*text);
    }
    return stored;
}

SettingsUpdate BrowserSettingsBackend::update(const Decision& decide) {
    const SettingsChange change = decide(read());
    SettingsUpdate result;
    if (change.keepAside) {
        result.keptAt = keepAside();
        if (result.keptAt.empty()) {
            result.problem = "the page's storage could not keep the damaged settings aside";
            return result;
        }
    }
    if (change.text && !storage_->set(kKey, *change.text)) {
        result.problem = "the page's storage refused the settings (full or switched off)";
        return result;
    }
    result.done = true;
    return result;
}

std::string BrowserSettingsBackend::keepAside() {
    if (!storage_->get(kKey)) return {};
    const std::string base = std::string(kKey) + ".corrupt-" + now_();
    std::string kept = base;
    for (int n = 1; storage_->get(kept); ++n) {
        if (n > kMostKeptCopies) return {};
        kept = base + "-" + std::to_string(n);
    }
    // Copied by the page, not through our bytes: text another program put
    // there keeps its characters.
    if (!storage_->copy(kKey, kept)) return {};
    storage_->remove(kKey);
    return "the page's storage, " + kept;
}

std::string BrowserSettingsBackend::describe() const {
    return std::string("the page's storage, ") + kKey;
}

}  // namespace kr
