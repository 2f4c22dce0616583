/*
 * Finds animations, bones and slots by name with one shared linear search that returns the first
 * match.
 */
#include "platform/anim/SkeletonData.h"

namespace cp {

namespace {

template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
  const int index = IndexByName(animations, animationName);
  // The pointer leads into the `animations` vector, so it is good only while the skeleton lives
  // and that vector stays unchanged.
  return index < 0 ? nullptr : &animations[index];
}

int SkeletonData::FindBone(std::string_view boneName) const {
  return IndexByName(bones, boneName);
}

int SkeletonData::FindSlot(std::string_view slotName) const {
  return IndexByName(slots, slotName);
}

}  // namespace cp
