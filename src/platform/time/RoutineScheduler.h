#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/Routine.h"

namespace kr {

class Behaviour;
class Time;

// Identifies one started routine; 0 is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Runs the routines of one scene. Entries are stepped in the order they were
// started; a routine started during the pass waits for a later frame.
class RoutineScheduler {
public:
    // Reports a routine step that threw: owner, routine name, the error.
    using ErrorHandler = std::function<void(Behaviour&, const std::string&, std::exception_ptr)>;

    RoutineScheduler(const Time& time, ErrorHandler onError);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once; returns a handle unless it already ended.
    RoutineHandle start(Behaviour& owner, std::string name, Routine routine);
    void stop(RoutineHandle handle);
    void stop(const Behaviour& owner, std::string_view name);
    void stopAll(const Behaviour& owner);
    bool isRunning(RoutineHandle handle) const;
    bool isRunning(const Behaviour& owner, std::string_view name) const;
    std::size_t runningCount() const;

    // Resumes every routine whose wait has ended by this frame.
    void resumeDue();

private:
    struct Entry;
    void step(Entry& entry);
    void finish(Entry& entry);
    void cancel(Entry& entry);
    void compact();

    const Time& time_;
    ErrorHandler onError_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace kr
