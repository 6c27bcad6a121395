#include "platform/time/RoutineScheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Time.h"

namespace kr {

namespace {
// Game time sums float frame times, each a little off (0.02 is held as
// 0.0199999996), so a wait can fall short by about one part in 10^7 of its
// length. Forgive that much, so 0.1 s of 1/60 s frames is six frames and
// 60 s of 0.02 s frames is 3000.
constexpr double kTimeEpsilon = 1e-7;
constexpr double kRelativeEpsilon = 1e-6;
}  // namespace

struct RoutineScheduler::Entry {
    Behaviour* owner = nullptr;
    std::string name;
    Routine::Handle handle;
    std::uint64_t id = 0;
    double resumeAt = 0;         // game time, less the drift forgiven
    std::uint64_t minFrame = 0;  // never resumes before this frame
    bool running = false;        // inside a step right now
    bool cancelled = false;
    bool dead = false;
};

RoutineScheduler::RoutineScheduler(const Time& time, ErrorHandler onError)
    : time_(time), onError_(std::move(onError)) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

RoutineHandle RoutineScheduler::start(Behaviour& owner, std::string name, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->owner = &owner;
    entry->name = std::move(name);
    entry->handle = routine.release();
    entry->id = nextId_++;
    if (!entry->handle) return {};
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    ++passDepth_;  // keep entries in place while the first step runs
    step(e);
    --passDepth_;
    const RoutineHandle handle{e.dead ? 0 : e.id};
    if (passDepth_ == 0) compact();
    return handle;
}

void RoutineScheduler::step(Entry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    auto& promise = e.handle.promise();
    if (promise.error) {
        auto error = promise.error;
        promise.error = nullptr;
        finish(e);
        onError_(*e.owner, e.name, error);
        return;
    }
    if (e.cancelled || e.handle.done()) {
        finish(e);
        return;
    }
    // A wait is measured from this frame and always ends on a later one.
    e.minFrame = time_.frameCount() + 1;
    const double seconds = promise.wait.kind == RoutineWait::Kind::Seconds
                               ? static_cast<double>(promise.wait.seconds)
                               : 0.0;
    e.resumeAt =
        time_.gameTime() + seconds - (kTimeEpsilon + std::fabs(seconds) * kRelativeEpsilon);
}

void RoutineScheduler::finish(Entry& e) {
    if (e.handle) e.handle.destroy();
    e.handle = {};
    e.dead = true;
}

void RoutineScheduler::cancel(Entry& e) {
    if (e.dead) return;
    if (e.running) {
        e.cancelled = true;  // destroyed once the running step suspends
        return;
    }
    finish(e);
}

void RoutineScheduler::stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id) cancel(*e);
}

void RoutineScheduler::stop(const Behaviour& owner, std::string_view name) {
    for (auto& e : entries_)
        if (e->owner == &owner && e->name == name) cancel(*e);
}

void RoutineScheduler::stopAll(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) cancel(*e);
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->id == handle.id && !e->dead && !e->cancelled;
    });
}

bool RoutineScheduler::isRunning(const Behaviour& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->owner == &owner && e->name == name && !e->dead && !e->cancelled;
    });
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead && !e->cancelled; }));
}

void RoutineScheduler::resumeDue() {
    ++passDepth_;
    const std::size_t count = entries_.size();  // routines started now wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.cancelled || time_.frameCount() < e.minFrame) continue;
        if (time_.gameTime() < e.resumeAt) continue;
        step(e);
    }
    --passDepth_;
    if (passDepth_ == 0) compact();
}

void RoutineScheduler::compact() {
    std::erase_if(entries_, [](const auto& e) { return e->dead; });
}

}  // namespace kr
