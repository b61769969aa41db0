#pragma once
// The coroutine library types under one name, vk::coro: <coroutine>, or the experimental header
// that older libc++ (as in the WebAssembly toolchain) ships instead.
#if __has_include(<coroutine>)
#include <coroutine>
namespace vk::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace vk::coro
#else
#include <experimental/coroutine>
namespace vk::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace vk::coro
#endif
