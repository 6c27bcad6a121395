/*
 * A worker thread takes the queued request, saves it with the mutex released and files the outcome
 * for takeOutcomes. The queue, the outcomes and both flags are shared under mutex_; wake_ rouses
 * the worker, done_ those in wait.
 */
#include "platform/store/SettingsWriter.h"

#include <utility>

namespace kr {

SettingsWriter::SettingsWriter(SettingsBackend& backend)
    : backend_(backend), thread_([this] { run(); }) {}

SettingsWriter::~SettingsWriter() {
    finish();
}

void SettingsWriter::submit(SaveRequest request) {
    {
        const std::lock_guard lock(mutex_);
        queued_ = std::move(request);
    }
    wake_.notify_one();
}

std::vector<SaveOutcome> SettingsWriter::takeOutcomes() {
    const std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void SettingsWriter::wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !queued_ && !saving_; });
}

void SettingsWriter::finish() {
    {
        const std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    wake_.notify_one();
    // After the first join the thread is no longer joinable, so the destructor may follow an
    // explicit finish.
    if (thread_.joinable()) thread_.join();
}

void SettingsWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return queued_ || finishing_; });
        if (!queued_) return;  // finishing, with nothing left to save
        SaveRequest request = std::move(*queued_);
        queued_.reset();
        // Set under the same lock that empties queued_, so wait cannot see both clear before the
        // save is done.
        saving_ = true;
        lock.unlock();
        SaveOutcome outcome = saveSettings(backend_, std::move(request));
        lock.lock();
        if (finishing_ && !outcome.succeeded()) queued_.reset();
        outcomes_.push_back(std::move(outcome));
        saving_ = false;
        done_.notify_all();
    }
}

}  // namespace kr
