#include "platform/core/FramePool.h"

#include <algorithm>
#include <new>

namespace cp {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

struct FreeFrame {
  FreeFrame* next;
};

// A class's first block holds this much, and at least this many frames: a busy scene's routines of one kind
// fit (a pack of cats has a jump of each under way, a few of them more than one).
constexpr std::size_t kFirstBlockBytes = 64 * 1024;
constexpr std::size_t kFirstBlockFrames = 64;

FreeFrame* freeLists[kClasses] = {};
std::size_t blockFrames[kClasses] = {};  // the size of the last block per class

std::size_t ClassOf(std::size_t size) {
  return (size + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClasses) return ::operator new(size);
  if (!freeLists[sizeClass]) Grow(sizeClass);
  FreeFrame* frame = freeLists[sizeClass];
  freeLists[sizeClass] = frame->next;
  return frame;
}

// Frames come in blocks that double in size per class, so that a class reaching a new peak takes memory
// from the heap a few times rather than once per frame; the first is large enough that in play a class
// seldom needs a second. Blocks are never given back.
void FramePool::Grow(std::size_t sizeClass) {
  std::size_t& count = blockFrames[sizeClass];
  const std::size_t size = (sizeClass + 1) * kGranule;
  count = count == 0 ? std::max(kFirstBlockFrames, kFirstBlockBytes / size) : count * 2;
  auto* block = static_cast<unsigned char*>(::operator new(size* count));
  for (std::size_t i = count; i-- > 0;) Free(block + i * size, size);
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
