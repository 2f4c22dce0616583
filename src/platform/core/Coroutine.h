#pragma once
// The C++20 coroutine names in std. A standard library without <coroutine> (the browser build's libc++ 13)
// still has the Coroutines TS header; its types are brought into std under their standard names, and the
// compiler finds the TS's coroutine_traits itself.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
