#pragma once

// The one place that includes the coroutine header: a web toolchain whose
// standard library only has <experimental/coroutine> is handled here.
#if __has_include(<coroutine>)
#include <coroutine>
namespace kr::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace kr::coro
#else
#include <experimental/coroutine>
namespace kr::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace kr::coro
#endif
