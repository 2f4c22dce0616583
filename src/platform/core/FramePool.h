#pragma once
#include <cstddef>

namespace cp {

// Free lists of routine frames by size class, so that starting a routine in steady state takes no memory
// from the general heap. Main thread only.
class FramePool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* frame, std::size_t size);

 private:
  static void Grow(std::size_t sizeClass);
};

}  // namespace cp
