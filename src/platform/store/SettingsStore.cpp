#include "platform/store/SettingsStore.h"

#include <optional>
#include <utility>

#include "platform/store/SettingsSave.h"
#include "platform/store/SettingsText.h"
#include "platform/store/SettingsWriter.h"

namespace kr {

namespace {
using Verdict = SettingsReading::Verdict;
}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend, Log& log)
    : backend_(std::move(backend)), log_(&log), placeName_(backend_->placeName()) {
    load();
}

SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;

SettingsStore::~SettingsStore() {
    if (!backend_) return;
    // The last changes go out before the game does, or the log says why not.
    flush();
    if (writer_) {
        writer_->finish();
        takeOutcomes();
    }
}

void SettingsStore::saveInBackground() {
    if (kSavesCanRunInBackground && backend_ && !writer_)
        writer_ = std::make_unique<SettingsWriter>(*backend_);
}

std::int32_t SettingsStore::getInt(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void SettingsStore::setInt(const std::string& key, std::int32_t value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    unsaved_[key] = value;
    changedBy_[key] = ++changes_;
    ownKeys_.insert(key);
    changedSinceFlush_ = true;
    if (!held_) flush();
}

void SettingsStore::flush() {
    if (writer_) takeOutcomes();
    if (!changedSinceFlush_) return;
    changedSinceFlush_ = false;
    save();
}

void SettingsStore::load() {
    if (!backend_) return;
    const StoredSettings stored = backend_->read();
    logWarnings(stored.warnings);
    SettingsReading first = interpretSettings(stored);
    if (first.verdict == Verdict::Good) {
        values_ = std::move(first.values);
        return;
    }
    if (first.verdict == Verdict::Unreadable) return stayOffTheBackend(first.problem);
    // Damaged. Look again as part of moving it aside, so a file another copy
    // has just put in its place is not the one moved.
    std::optional<SettingsReading> again;
    const SettingsUpdate moved = backend_->update([&](const StoredSettings& now) {
        again = interpretSettings(now);
        SettingsChange change;
        change.keepAside = again->verdict == Verdict::Damaged;
        return change;
    });
    logWarnings(moved.warnings);
    if (!again) again = std::move(first);
    switch (again->verdict) {
        case Verdict::Good:
            values_ = std::move(again->values);
            return;
        case Verdict::Unreadable:
            return stayOffTheBackend(again->problem);
        case Verdict::Damaged:
            return reportDamage(again->problem, moved);
    }
}

void SettingsStore::logWarnings(const std::vector<std::string>& warnings) {
    for (const auto& warning : warnings) log_->warning(warning);
}

void SettingsStore::stayOffTheBackend(const std::string& problem) {
    log_->error("settings: cannot read " + backend_->describe() + " (" + problem +
                "); left it as it is and started with default settings, which will not be "
                "saved this session");
    backend_.reset();
    untoldFailure_ = true;
}

void SettingsStore::reportDamage(const std::string& problem, const SettingsUpdate& moved) {
    const std::string damaged = backend_->describe();
    if (!moved.done) {
        // Saving now would overwrite the only copy, so stay in memory.
        log_->error("settings: " + damaged + " is damaged (" + problem +
                    ") and could not be moved aside (" + moved.problem +
                    "); settings will not be saved this session");
        backend_.reset();
        untoldFailure_ = true;
        return;
    }
    // The damaged bytes stay for whoever wants to look at them; starting over
    // is safer than trusting half a file.
    log_->error("settings: " + damaged + " is damaged (" + problem + "); kept it as " +
                moved.keptAt + " and started with default settings");
}

void SettingsStore::waitForSaves() {
    if (!writer_) return;
    writer_->wait();
    takeOutcomes();
}

SaveRequest SettingsStore::request() const {
    return SaveRequest{values_, unsaved_, ownKeys_, changes_};
}

void SettingsStore::save() {
    if (!backend_) return;
    if (writer_) return writer_->submit(request());
    apply(saveSettings(*backend_, request()));
}

void SettingsStore::takeOutcomes() {
    for (const SaveOutcome& outcome : writer_->takeOutcomes()) apply(outcome);
}

void SettingsStore::apply(const SaveOutcome& outcome) {
    logWarnings(outcome.update.warnings);
    if (outcome.found == Verdict::Unreadable) {
        return reportSaveFailure("cannot read it (" + outcome.foundProblem +
                                 ") and left it as it is");
    }
    if (!outcome.update.done) return reportSaveFailure(outcome.update.problem);
    // What was changed again since this save was asked for is still unsaved,
    // even if it was changed back to the value saved: a save after it, taken
    // before this outcome came, may have stored another value meanwhile.
    for (const auto& [key, value] : outcome.request.unsaved) {
        if (unsaved_.count(key) == 0 || changedBy_[key] > outcome.request.asOf) continue;
        unsaved_.erase(key);
        changedBy_.erase(key);
    }
    saveFailureReported_ = false;
    if (outcome.found == Verdict::Damaged) {
        log_->error("settings: " + backend_->describe() + " was damaged (" + outcome.foundProblem +
                    "); kept it as " + outcome.update.keptAt +
                    " and saved the settings of this session");
    }
    if (!outcome.leftOut.empty()) reportLeftOut(outcome);
}

void SettingsStore::reportLeftOut(const SaveOutcome& outcome) {
    // The keys left out of the file leave the store too, or the next save
    // would bring them back and be too large again.
    for (const std::string& key : outcome.leftOut)
        if (ownKeys_.count(key) == 0) values_.erase(key);
    std::string line = "settings: " + backend_->describe() + " would have grown past 1 MiB; ";
    if (!outcome.update.keptAt.empty())
        line += "kept it whole as " + outcome.update.keptAt + " and ";
    log_->error(line + "saved it without " + std::to_string(outcome.leftOut.size()) +
                " keys the game did not set this session");
}

void SettingsStore::reportSaveFailure(const std::string& problem) {
    // Said once: a disk that refuses one save usually refuses them all, until
    // a save works again. The values stay in memory for the next try.
    if (saveFailureReported_) return;
    saveFailureReported_ = true;
    untoldFailure_ = true;
    log_->error("settings: could not save " + backend_->describe() + " (" + problem +
                "); changes are kept until the game closes, and tried again with each change");
}

}  // namespace kr
