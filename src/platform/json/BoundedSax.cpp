#include "platform/json/BoundedSax.h"

#include "platform/core/Log.h"

namespace cp {

bool BoundedSax::Value() {
  if (!frames.empty() && frames.back().array) ++frames.back().elements;
  return true;
}

bool BoundedSax::Open(bool array) {
  if (int(frames.size()) >= maxDepth) {
    error = "nesting deeper than " + std::to_string(maxDepth) + " levels at " + Path();
    return false;
  }
  Value();
  frames.push_back({array, 0, {}});
  return true;
}

std::string BoundedSax::Path() const {
  std::string path;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& frame = frames[i];
    if (!frame.array) {
      if (!path.empty()) path += '.';
      path += frame.key;
      continue;
    }
    // The innermost array stopped before its next element began; outer ones are inside their last one.
    const std::size_t index = i + 1 == frames.size() ? frame.elements : frame.elements - 1;
    path.append("[").append(std::to_string(index)).append("]");
  }
  return "member \"" + Log::Excerpt(path, 60) + "\"";
}

std::string BoundedSax::Describe(std::size_t position, const std::string& token, int id,
                                 const char* what) const {
  // 406: a number too large for a double (1e999).
  if (id == 406) return Path() + ": the number " + Log::Excerpt(token, 40) + " is out of range";
  return "not valid JSON at byte " + std::to_string(position) + ": " + Log::Excerpt(what, 160);
}

}  // namespace cp
