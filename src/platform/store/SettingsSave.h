#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store/SettingsBackend.h"
#include "platform/store/SettingsText.h"

namespace kr {

// One save of the settings store: a snapshot of it, taken when the save
// was asked for.
struct SaveRequest {
    SettingsValues values;          // everything the store holds
    SettingsValues unsaved;         // changed since the last save that worked
    std::set<std::string> ownKeys;  // set in this session: never left out
    std::uint64_t asOf = 0;         // the store's last change it holds
};

// How a save went.
struct SaveOutcome {
    SaveRequest request;
    SettingsUpdate update;
    // What the save found stored; nothing when the backend could not look.
    std::optional<SettingsReading::Verdict> found;
    std::string foundProblem;          // why it was damaged or unreadable
    std::vector<std::string> leftOut;  // keys left out to stay within the limit

    // The request's values reached the backend.
    bool succeeded() const { return update.done && found != SettingsReading::Verdict::Unreadable; }
};

// Saves `request` through `backend` as one step: what other copies of the
// game stored meanwhile stays (their keys stay, the request's fill the
// gaps, and what it changed since its last save wins). Damaged contents
// are kept aside first; what cannot be read is never written over. Text
// that would grow past kLargestSettingsText leaves out keys this session
// did not set, the longest first, and keeps the stored text aside whole
// first.
SaveOutcome saveSettings(SettingsBackend& backend, SaveRequest request);

}  // namespace kr
