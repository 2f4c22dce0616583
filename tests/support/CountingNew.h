#pragma once
// Replaces the global operator new and delete with ones that count every allocation, so a test or benchmark
// can show that a frame takes nothing from the general heap. Include it in exactly one source file of a
// program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace counting {
inline std::atomic<long> allocations{0};
}

// Kept out of line: inlined into one caller, GCC would pair this malloc with the free of a delete inlined
// into another and warn of a mismatch that is not there (-Wmismatched-new-delete).
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++counting::allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The standard library asks for its temporary buffers (stable_sort, stable_partition) without exceptions;
// left to the default (or to a sanitizer's), those would be freed here by memory they did not come from.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++counting::allocations;
  return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
