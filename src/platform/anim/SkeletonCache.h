#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/anim/SkeletonJson.h"

namespace cp {

// Skeletons by asset name ("cat" is assets/skeletons/cat.json), each loaded once and shared by every player
// of it. A failed load is remembered too, so a missing file is read and reported once per name. One cache
// serves one world, so every name is read from the same asset folder: the world's content library's.
class SkeletonCache {
 public:
  const SkeletonJson::Result& Get(const Resources& assets, std::string_view name);

  // Loads without caching. Names are plain file stems (letters, digits, '_' and '-'), so content cannot
  // reach files outside the skeleton folder.
  static SkeletonJson::Result Load(const Resources& assets, std::string_view name);

 private:
  std::map<std::string, SkeletonJson::Result, std::less<>> loaded;
};

}  // namespace cp
