#pragma once

#include <optional>
#include <string>

#include "platform/store/SettingsBackend.h"

namespace kr {

// Settings text held in memory, for tests: preload `text`, make writes or
// keeping aside fail, and see what was written and what was kept aside.
class MemorySettingsBackend : public SettingsBackend {
public:
    std::optional<std::string> text;
    bool failWrites = false;
    bool failKeepAside = false;
    std::string keptAside;
    int writeCount = 0;  // Every attempt, failed ones included.

    StoredSettings read() override {
        StoredSettings stored;
        if (text) {
            stored.state = StoredSettings::State::Present;
            stored.text = *text;
        }
        return stored;
    }

    SettingsUpdate update(const Decision& decide) override {
        const SettingsChange change = decide(read());
        SettingsUpdate result;
        if (change.keepAside) {
            if (failKeepAside) {
                result.problem = "memory cannot keep anything aside";
                return result;
            }
            keptAside = text.value_or(std::string());
            text.reset();
            result.keptAt = "memory:settings.corrupt";
        }
        if (change.text) {
            ++writeCount;
            if (failWrites) {
                result.problem = "memory writes fail";
                return result;
            }
            text = change.text;
        }
        result.done = true;
        return result;
    }

    std::string describe() const override { return "memory:settings"; }
};

}  // namespace kr
