#pragma once

#include <exception>
#include <utility>

#include "platform/time/Coroutine.h"

namespace kr {

// What a suspended routine waits for before its next step.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds } kind = Kind::NextFrame;
    float seconds = 0;  // game time, for Kind::Seconds
};

// A timed routine: a coroutine that a behaviour starts and the engine
// resumes frame by frame. Write `co_await wait(1.5f);` or
// `co_await nextFrame();` between steps.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The engine runs the first step inside the starting call.
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitAwaitable {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

// Resume after `seconds` of game time; a wait of 0 still resumes next frame.
inline WaitAwaitable wait(float seconds) {
    return {{RoutineWait::Kind::Seconds, seconds}};
}
// Resume on the next frame.
inline WaitAwaitable nextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0}};
}

}  // namespace kr
