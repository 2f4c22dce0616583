#include "platform/core/FramePool.h"

#include <new>

namespace cp {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

struct FreeFrame {
  FreeFrame* next;
};

FreeFrame* freeLists[kClasses] = {};

std::size_t ClassOf(std::size_t size) {
  return (size + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClasses) return ::operator new(size);
  if (FreeFrame* frame = freeLists[sizeClass]) {
    freeLists[sizeClass] = frame->next;
    return frame;
  }
  return ::operator new((sizeClass + 1) * kGranule);
}

void FramePool::Free(void* frame, std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* node = static_cast<FreeFrame*>(frame);
  node->next = freeLists[sizeClass];
  freeLists[sizeClass] = node;
}

}  // namespace cp
