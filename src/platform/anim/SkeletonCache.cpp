/*
 * Answers a request for a skeleton from a map, and on a miss goes through the name check to
 * SkeletonJson and stores the whole result, error included.
 */
#include "platform/anim/SkeletonCache.h"

#include <algorithm>
#include <cctype>

namespace cp {
namespace {

bool IsPlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

}  // namespace

const SkeletonJson::Result& SkeletonCache::Get(const Resources& assets, std::string_view name) {
  if (auto found = loaded.find(name); found != loaded.end()) return found->second;
  // The key string is built only on a miss. Map nodes never move, so references handed out earlier
  // survive this insertion.
  return loaded.emplace(std::string(name), Load(assets, name)).first->second;
}

SkeletonJson::Result SkeletonCache::Load(const Resources& assets, std::string_view name) {
  if (!IsPlainName(name)) {
    // Appended rather than "literal" + std::string: GCC 12 warns of a false -Wrestrict on that form.
    return {nullptr, std::string(1, '"').append(name).append(
                         "\" is not a skeleton name (letters, digits, '_' and '-')")};
  }
  return SkeletonJson::LoadAsset(assets, "skeletons/" + std::string(name) + ".json");
}

}  // namespace cp
