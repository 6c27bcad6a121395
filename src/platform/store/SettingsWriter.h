#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/store/SettingsSave.h"

namespace kr {

// The browser build has no threads: its page storage never waits anyway.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kSavesCanRunInBackground = false;
#else
inline constexpr bool kSavesCanRunInBackground = true;
#endif

// Runs the settings store's saves on a thread of its own, one at a time,
// so that a save waiting for another copy's lock, or for the disk, never
// holds up a frame. Outcomes wait for the store to take them on its own
// thread, where it logs.
class SettingsWriter {
public:
    explicit SettingsWriter(SettingsBackend& backend);
    ~SettingsWriter();  // finish()
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // Queues a save. One still waiting for its turn is replaced: a later
    // snapshot of the store holds everything an earlier one did.
    void submit(SaveRequest request);
    // The outcomes of the saves done since the last call, in order.
    std::vector<SaveOutcome> takeOutcomes();
    // Returns once the save under way and the one queued are done.
    void wait();
    // Waits for the save under way and the one queued, then ends the thread.
    // After a save that failed the queued one is dropped: the store has the
    // failure to report, and the game does not wait for the lock again on
    // its way out.
    void finish();

private:
    void run();

    SettingsBackend& backend_;
    std::mutex mutex_;
    std::condition_variable wake_;  // something to save, or time to finish
    std::condition_variable done_;  // a save is done
    std::optional<SaveRequest> queued_;
    std::vector<SaveOutcome> outcomes_;
    bool saving_ = false;
    bool finishing_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace kr
