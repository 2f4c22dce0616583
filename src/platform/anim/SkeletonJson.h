#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/SkeletonData.h"

namespace cp {

class Resources;

// Loads skeletons from our JSON format. Any fault gives an error naming the source and the field
// ("assets/skeletons/cat.json: bones[2].parent: unknown bone \"hed\""); nothing throws.
//
// {
//   "name": "cat",                                      optional
//   "bones": [                                          parents before children
//     {"name": "root"},
//     {"name": "body", "parent": "root", "x": 0, "y": 1, "rotation": 0, "scaleX": 1, "scaleY": 1,
//      "length": 2}                                     all but "name" optional
//   ],
//   "slots": [                                          draw order, first drawn first
//     {"name": "body", "bone": "body", "color": "#d98a3a" or a palette name, "tint": "fur",
//      "visible": true,
//      "shape": {"type": "polygon", "points": [[x, y], ...]}       at least three points
//             | {"type": "circle", "x": 0, "y": 0, "radius": 1}
//             | {"type": "rect", "x": 0, "y": 0, "width": 2, "height": 1, "corner": 0.2}}
//   ],
//   "skins": {"ginger": {"fur": "#d98a3a", "furDark": "#a35a1f"}},   named tint sets, optional
//   "animations": {
//     "Run": {
//       "duration": 0.5,                                optional: defaults to the last key's time
//       "bones": {"tail": {"rotate": [{"time": 0, "value": 10, "curve": "linear" | "stepped"}],
//                          "translate": [{"time": 0, "x": 0, "y": 0.1}],
//                          "scale": [{"time": 0, "x": 1, "y": 1}]}},
//       "slots": {"eye": {"color": [{"time": 0, "color": "#ffffffff"}],
//                         "visible": [{"time": 0, "value": true}]}}
//     }
//   }
// }
//
// Key times are seconds, not negative, in non-decreasing order and not beyond the duration. Rotation is
// in degrees anticlockwise; rotate and translate keys are offsets from the setup pose, scale keys factors.
// Unknown fields are errors, so a misspelt field is reported rather than ignored.
class SkeletonJson {
 public:
  struct Result {
    std::shared_ptr<const SkeletonData> data;  // null on failure
    std::string error;                         // empty on success
    explicit operator bool() const { return data != nullptr; }
  };

  // `source` names the text in messages and is kept as SkeletonData::source.
  static Result Parse(std::string_view text, std::string_view source);
  static Result LoadFile(const std::filesystem::path& path);
  // A file of the asset folder, e.g. "skeletons/cat.json"; messages name it "assets/skeletons/cat.json".
  static Result LoadAsset(const Resources& assets, std::string_view relativePath);
};

}  // namespace cp
