/*
 * Merges a save request into what the backend holds at that moment and trims the result to the
 * size limit. This happens inside the callback given to the backend's update, so looking, merging
 * and writing are one step. The callback also fills in the outcome handed back to the caller.
 */
#include "platform/store/SettingsSave.h"

#include <algorithm>
#include <utility>

namespace kr {

namespace {

using Verdict = SettingsReading::Verdict;

SettingsValues mergedWith(SettingsValues stored, const SaveRequest& request) {
    // emplace keeps a stored value, the assignment below replaces it: with a=1 stored, a=2 in
    // values leaves 1, but a=2 in unsaved gives 2.
    for (const auto& [key, value] : request.values) stored.emplace(key, value);
    for (const auto& [key, value] : request.unsaved) stored[key] = value;
    return stored;
}

// Takes keys that are not `own` out of `values`, the longest lines first,
// until its text fits the limit; the keys it took.
std::vector<std::string> leaveOutToFit(SettingsValues& values, const std::set<std::string>& own) {
    std::size_t size = settingsHeaderSize();
    std::vector<std::pair<std::size_t, std::string>> others;
    for (const auto& [key, value] : values) {
        const std::size_t line = settingsLineSize(key, value);
        size += line;
        if (own.count(key) == 0) others.emplace_back(line, key);
    }
    std::vector<std::string> leftOut;
    if (size <= kLargestSettingsText) return leftOut;
    std::sort(others.begin(), others.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    // Own keys are not in this list, so the size may still be over the limit when it runs out.
    for (const auto& [line, key] : others) {
        if (size <= kLargestSettingsText) break;
        size -= line;
        values.erase(key);
        leftOut.push_back(key);
    }
    return leftOut;
}

bool anyStored(const std::vector<std::string>& keys, const SettingsValues& stored) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](const std::string& key) { return stored.count(key) != 0; });
}

}  // namespace

SaveOutcome saveSettings(SettingsBackend& backend, SaveRequest request) {
    SaveOutcome outcome;
    outcome.update = backend.update([&](const StoredSettings& now) {
        SettingsReading seen = interpretSettings(now);
        outcome.found = seen.verdict;
        outcome.foundProblem = seen.problem;
        SettingsChange change;
        // An empty change neither moves nor writes anything.
        if (seen.verdict == Verdict::Unreadable) return change;
        SettingsValues merged = mergedWith(seen.values, request);
        outcome.leftOut = leaveOutToFit(merged, request.ownKeys);
        // Leaving out keys the stored text never had loses nothing from it, so that alone needs no
        // kept copy.
        change.keepAside =
            seen.verdict == Verdict::Damaged || anyStored(outcome.leftOut, seen.values);
        change.text = formatSettings(merged);
        return change;
    });
    // Moved only now, because the callback reads the request by reference.
    outcome.request = std::move(request);
    return outcome;
}

}  // namespace kr
