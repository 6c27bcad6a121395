#pragma once

#include <optional>
#include <string>

#include "platform/store/SettingsBackend.h"

namespace kr {

// Settings text held in memory, for tests: preload `text`, make writes fail,
// and see what was written and what was kept aside.
class MemorySettingsBackend : public SettingsBackend {
public:
    std::optional<std::string> text;
    bool failWrites = false;
    std::string keptAside;
    int writeCount = 0;  // Every attempt, failed ones included.

    std::optional<std::string> read() override { return text; }

    bool write(const std::string& newText) override {
        ++writeCount;
        if (failWrites) return false;
        text = newText;
        return true;
    }

    std::string keepAside() override {
        keptAside = text.value_or(std::string());
        text.reset();
        return "memory:settings.corrupt";
    }

    std::string describe() const override { return "memory:settings"; }
};

}  // namespace kr
