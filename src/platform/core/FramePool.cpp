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

// Frames are carved from large shared chunks, a batch per class at a time, so that the first routine of a
// kind that starts only late in play takes nothing from the heap either: the heap is asked only when a
// chunk is used up. A class's first batch holds this much, and at least this many frames; each next batch
// of the class is twice the last.
constexpr std::size_t kChunkBytes = 1024 * 1024;
constexpr std::size_t kFirstBatchBytes = 16 * 1024;
constexpr std::size_t kFirstBatchFrames = 16;

FreeFrame* freeLists[kClasses] = {};
std::size_t batchFrames[kClasses] = {};  // the size of the last batch per class
unsigned char* chunk = nullptr;          // the unused rest of the current chunk
std::size_t chunkLeft = 0;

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

// Chunks are never given back: a frame freed goes back to its class's list.
void FramePool::Grow(std::size_t sizeClass) {
  std::size_t& count = batchFrames[sizeClass];
  const std::size_t size = (sizeClass + 1) * kGranule;
  count = count == 0 ? std::max(kFirstBatchFrames, kFirstBatchBytes / size) : count * 2;
  const std::size_t bytes = size * count;
  if (bytes > chunkLeft) {  // what is left of the last chunk is given up
    chunkLeft = std::max(kChunkBytes, bytes);
    chunk = static_cast<unsigned char*>(::operator new(chunkLeft));
  }
  unsigned char* batch = chunk;
  chunk += bytes;
  chunkLeft -= bytes;
  for (std::size_t i = count; i-- > 0;) Free(batch + i * size, size);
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
