#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SettingsBackend.h"

namespace kr {

struct SaveOutcome;
struct SaveRequest;
class SettingsWriter;

// Persistent 32-bit integers by string key. An absent key reads 0. Every
// write that changes a value reaches the backend at once, as a whole file,
// merged into what other copies of the game have saved meanwhile; a store
// told to hold its writes (the frame loop's) keeps them until flush(), and
// then writes them all as one file. A store told to save in the background
// hands each save to a writer thread and reports how it went at a later
// flush; it writes what is left before it goes.
class SettingsStore {
public:
    // An in-memory store (tests, or when no data directory can be used).
    SettingsStore();
    SettingsStore(std::unique_ptr<SettingsBackend> backend, Log& log);
    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) = delete;
    // Saves what is still unsaved, waiting for a save under way, and says
    // in the log when it cannot.
    ~SettingsStore();

    std::int32_t getInt(const std::string& key) const;
    void setInt(const std::string& key, std::int32_t value);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    const std::map<std::string, std::int32_t>& values() const { return values_; }

    // From now on changes wait for flush() instead of going out one by one.
    void holdWrites() { held_ = true; }
    // From now on saves run on a thread of their own, where the build has
    // threads (not the browser's). Call it before the first change.
    void saveInBackground();
    // Saves the changes made since the last flush, if any, in one write. A
    // save that failed is tried again only after a further change. In the
    // background, it also reports the saves done since the last flush.
    void flush();
    // Returns once every save asked for so far is done, and reports them.
    void waitForSaves();

    // True once when saves have begun to fail, or the store found it must
    // not save at all, so the game can tell the player; then false until a
    // save has worked and a later one failed. A store in memory only never
    // fails.
    bool takeSaveFailure() { return std::exchange(untoldFailure_, false); }
    // What a player calls the place the settings are kept ("this browser").
    const std::string& placeName() const { return placeName_; }

private:
    void load();
    void save();
    SaveRequest request() const;
    void apply(const SaveOutcome& outcome);
    void takeOutcomes();
    // Lines for the log, and what the store does after them.
    void logWarnings(const std::vector<std::string>& warnings);
    void stayOffTheBackend(const std::string& problem);
    void reportDamage(const std::string& problem, const SettingsUpdate& moved);
    void reportSaveFailure(const std::string& problem);
    void reportLeftOut(const SaveOutcome& outcome);

    std::unique_ptr<SettingsBackend> backend_;
    Log* log_ = nullptr;
    std::map<std::string, std::int32_t> values_;
    std::map<std::string, std::int32_t> unsaved_;  // changed since the last save
    // The change each unsaved key was last set by, counted over the session,
    // so a save's outcome clears only what it saved.
    std::map<std::string, std::uint64_t> changedBy_;
    std::uint64_t changes_ = 0;
    std::set<std::string> ownKeys_;     // set in this session
    bool saveFailureReported_ = false;  // since the last save that worked
    bool untoldFailure_ = false;        // for the player, until taken
    std::string placeName_;
    bool held_ = false;  // writes wait for flush()
    bool changedSinceFlush_ = false;
    std::unique_ptr<SettingsWriter> writer_;  // after backend_, which it writes through
};

}  // namespace kr
