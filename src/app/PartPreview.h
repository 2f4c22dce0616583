#pragma once
#include <filesystem>
#include <string>

namespace catpack {

// A picture of one level part on its own: the part is placed at x = 0 in a world of its own (no scene, no
// frames run), and a camera fitted to it from its left edge to its "EndPosition" marker draws it through the
// desktop's drawing onto an offscreen 1920x1080 canvas. Over it: the end marker as a line, a ruler in world
// units along the bottom and the part's name and length.
class PartPreview {
 public:
  // Throws cp::ContentError for content that does not load, std::runtime_error when drawing or writing
  // the file fails.
  static void SavePng(const std::string& part, const std::filesystem::path& file);
};

}  // namespace catpack
