/*
 * Turns skeleton JSON into SkeletonData. The file and asset loaders fetch text and pass it to
 * Parse, which runs a SkeletonReader over the parsed tree. The reader wraps each JSON object in a
 * Fields, whose typed getters check presence, type and range and know the object's path. Any
 * problem is thrown as a Fault and caught in Parse, so a result holds either a complete skeleton
 * or an error. Sections are read in a fixed order because slots refer to bones, and animations to
 * both.
 */
#include "platform/anim/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/FileText.h"
#include "platform/core/Resources.h"
#include "platform/json/JsonText.h"

namespace cp {

namespace {

using Json = nlohmann::json;

// A fault at a field path; caught at the top and turned into the result's error.
struct Fault {
  // Dotted path from the document root, such as "slots[1].shape.radius"; empty when the root
  // itself is at fault.
  std::string path;
  std::string message;
};

// An empty path adds no leading dot: "" and "bones" give "bones", while "skins" and "ginger" give
// "skins.ginger".
std::string Join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string Index(const std::string& path, std::size_t i) {
  return path + "[" + std::to_string(i) + "]";
}
std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Single precision is what the runtime keeps; larger magnitudes are refused rather than made infinite.
std::optional<float> ToFloat(double value) {
  // The range test must come before the cast, since converting a double beyond float's range is
  // undefined. 1e39 is a fine double but is refused here.
  if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(value);
}

// Field access with type checks; every failure names the field's path.
class Fields {
 public:
  // Keeps a reference to the JSON node, so the parsed tree must outlive this object. The check
  // reads `this->path` because the parameter of the same name has already been moved from.
  Fields(const Json& object, std::string path) : object(object), path(std::move(path)) {
    if (!this->object.is_object()) throw Fault{this->path, "expected an object"};
  }

  // Which fields are legal depends on the object, so the readers call this themselves, mostly
  // before reading any value. It stops at the first unknown key.
  void Allow(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, value] : object.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end())
        throw Fault{Join(path, key), "unknown field"};
    }
  }
  bool Has(std::string_view key) const { return object.contains(key); }
  const Json& Get(std::string_view key) const {
    if (!Has(key)) throw Fault{Join(path, key), "missing"};
    return object.at(key);
  }
  std::string At(std::string_view key) const { return Join(path, key); }

  // The fallback stands in for an absent field only. A field that is present with the wrong type,
  // null included, is still a fault. The other getters with a fallback keep the same rule.
  float Number(std::string_view key, float fallback) const { return Has(key) ? Number(key) : fallback; }
  float Number(std::string_view key) const {
    const Json& value = Get(key);
    if (!value.is_number()) throw Fault{At(key), "expected a number"};
    const std::optional<float> number = ToFloat(value.get<double>());
    if (!number) throw Fault{At(key), "number out of range"};
    return *number;
  }
  float NonNegative(std::string_view key, float fallback) const {
    return Has(key) ? NonNegative(key) : fallback;
  }
  // Zero passes, so a circle of radius 0 or a key at time 0 is legal.
  float NonNegative(std::string_view key) const {
    const float number = Number(key);
    if (number < 0) throw Fault{At(key), "must not be negative"};
    return number;
  }
  std::string Text(std::string_view key, std::string fallback) const {
    return Has(key) ? Text(key) : fallback;
  }
  std::string Text(std::string_view key) const {
    const Json& value = Get(key);
    if (!value.is_string()) throw Fault{At(key), "expected a string"};
    return value.get<std::string>();
  }
  bool Flag(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    if (!Get(key).is_boolean()) throw Fault{At(key), "expected true or false"};
    return Get(key).get<bool>();
  }
  // Text runs first, so a number here reports "expected a string"; only a string that Color::Parse
  // turns down reports an unknown colour.
  Color Colour(std::string_view key, Color fallback) const {
    if (!Has(key)) return fallback;
    const std::string text = Text(key);
    const std::optional<Color> color = Color::Parse(text);
    if (!color) throw Fault{At(key), "unknown colour " + Quoted(text)};
    return *color;
  }
  const Json& Array(std::string_view key) const {
    const Json& value = Get(key);
    if (!value.is_array()) throw Fault{At(key), "expected an array"};
    return value;
  }

 private:
  const Json& object;
  std::string path;
};

// Reads the skeleton section by section, resolving names to indices as it goes.
class SkeletonReader {
 public:
  explicit SkeletonReader(SkeletonData& data) : data(data) {}

  // The order matters: names are looked up in what `data` holds so far, so bones must be complete
  // before slots, and both before animations. Only "bones" is required.
  void Read(const Json& root) {
    const Fields top(root, "");
    top.Allow({"name", "bones", "slots", "skins", "animations"});
    data.name = top.Text("name", "");
    ReadBones(top.Array("bones"));
    if (top.Has("slots")) ReadSlots(top.Array("slots"));
    if (top.Has("skins")) ReadSkins(top.Get("skins"));
    if (top.Has("animations")) ReadAnimations(top.Get("animations"));
  }

 private:
  void ReadBones(const Json& bones) {
    if (bones.empty()) throw Fault{"bones", "needs at least one bone"};
    for (std::size_t i = 0; i < bones.size(); ++i) {
      const Fields f(bones[i], Index("bones", i));
      f.Allow({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
      // The bone is not yet in `data` when its name is looked up, so a hit means an earlier bone
      // has the name. A missing or non-string name already faults inside that lookup.
      BoneData bone{UniqueName(f, data.FindBone(f.Text("name")) >= 0), -1, {}, f.NonNegative("length", 0)};
      // Only earlier bones can be found at this point, so a bone naming itself or a later one gets
      // "unknown bone". That rules out cycles and gives SkeletonPose::Build the parent-first order
      // it depends on.
      if (f.Has("parent")) bone.parent = Resolve(f, "parent", data.FindBone(f.Text("parent")), "bone");
      bone.setup = {f.Number("x", 0), f.Number("y", 0), f.Number("rotation", 0), f.Number("scaleX", 1),
                    f.Number("scaleY", 1)};
      data.bones.push_back(std::move(bone));
    }
  }

  void ReadSlots(const Json& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const Fields f(slots[i], Index("slots", i));
      f.Allow({"name", "bone", "shape", "color", "tint", "visible"});
      SlotData slot;
      slot.name = UniqueName(f, data.FindSlot(f.Text("name")) >= 0);
      slot.bone = Resolve(f, "bone", data.FindBone(f.Text("bone")), "bone");
      slot.shape = ReadShape(Fields(f.Get("shape"), f.At("shape")));
      slot.color = f.Colour("color", Color{});
      // Not checked against the skins: a tint name that the chosen tint set lacks leaves the
      // slot's colour unmultiplied when the pose is built.
      slot.tint = f.Text("tint", "");
      slot.visible = f.Flag("visible", true);
      data.slots.push_back(std::move(slot));
    }
  }

  // The type is read before the field check because each shape has its own legal fields: "radius"
  // on a rect is an unknown field.
  static Shape ReadShape(const Fields& f) {
    const std::string type = f.Text("type");
    Shape shape;
    if (type == "polygon") {
      f.Allow({"type", "points"});
      shape.kind = Shape::Kind::Polygon;
      shape.points = ReadPoints(f.Array("points"), f.At("points"));
    } else if (type == "circle") {
      f.Allow({"type", "x", "y", "radius"});
      shape.kind = Shape::Kind::Circle;
      shape.centre = {f.Number("x", 0), f.Number("y", 0)};
      shape.radius = f.NonNegative("radius");
    } else if (type == "rect") {
      f.Allow({"type", "x", "y", "width", "height", "corner"});
      shape.kind = Shape::Kind::Rect;
      shape.centre = {f.Number("x", 0), f.Number("y", 0)};
      shape.size = {f.NonNegative("width"), f.NonNegative("height")};
      shape.corner = f.NonNegative("corner", 0);
    } else {
      throw Fault{f.At("type"), "unknown shape " + Quoted(type) + " (polygon, circle or rect)"};
    }
    return shape;
  }

  static std::vector<Vec2> ReadPoints(const Json& points, const std::string& path) {
    if (points.size() < 3) throw Fault{path, "a polygon needs at least three points"};
    std::vector<Vec2> result;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Json& p = points[i];
      // The array and size tests come first, so the element accesses after them are in bounds.
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
        throw Fault{Index(path, i), "expected [x, y]"};
      }
      const std::optional<float> x = ToFloat(p[0].get<double>()), y = ToFloat(p[1].get<double>());
      if (!x || !y) throw Fault{Index(path, i), "number out of range"};
      result.push_back({*x, *y});
    }
    return result;
  }

  void ReadSkins(const Json& skins) {
    // Built for its constructor's check that "skins" is an object, as items() would also walk an
    // array, using its indices as keys.
    const Fields all(skins, "skins");
    for (const auto& [skinName, entries] : skins.items()) {
      const std::string path = Join("skins", skinName);
      const Fields f(entries, path);
      Tint tint;
      // The key comes from the object being walked, so it is always present and the fallback
      // colour is never used.
      for (const auto& [tintName, value] : entries.items()) tint[tintName] = f.Colour(tintName, Color{});
      data.skins[skinName] = std::move(tint);
    }
  }

  void ReadAnimations(const Json& animations) {
    const Fields all(animations, "animations");
    for (const auto& [animationName, body] : animations.items()) {
      data.animations.push_back(
          ReadAnimation(animationName, Fields(body, Join("animations", animationName))));
    }
  }

  // Gathers the bone and slot timelines first, since the default duration and its check both need
  // the time of the last key.
  Animation ReadAnimation(const std::string& animationName, const Fields& f) const {
    f.Allow({"duration", "bones", "slots"});
    Animation animation;
    animation.name = animationName;
    if (f.Has("bones")) {
      const Fields bones(f.Get("bones"), f.At("bones"));
      for (const auto& [boneName, body] : f.Get("bones").items()) {
        // Resolving through the "bones" object puts the bone's name in the message, as in
        // "animations.Run.bones.hed: unknown bone".
        const int bone = Resolve(bones, boneName, data.FindBone(boneName), "bone");
        animation.bones.push_back(ReadBoneTimelines(bone, Fields(body, bones.At(boneName))));
      }
    }
    if (f.Has("slots")) {
      const Fields slots(f.Get("slots"), f.At("slots"));
      for (const auto& [slotName, body] : f.Get("slots").items()) {
        const int slot = Resolve(slots, slotName, data.FindSlot(slotName), "slot");
        animation.slots.push_back(ReadSlotTimelines(slot, Fields(body, slots.At(slotName))));
      }
    }
    const float lastKey = LastKeyTime(animation);
    // With a last key at 0.5 s, leaving out the duration gives 0.5, 0.8 leaves 0.3 s after that
    // key, and 0.4 is refused. Without any keys the default is 0.
    animation.duration = f.NonNegative("duration", lastKey);
    if (lastKey > animation.duration) throw Fault{f.At("duration"), "shorter than the last key"};
    return animation;
  }

  static BoneTimelines ReadBoneTimelines(int bone, const Fields& f) {
    f.Allow({"rotate", "translate", "scale"});
    BoneTimelines timelines{bone, {}, {}, {}};
    if (f.Has("rotate")) {
      timelines.rotate =
          ReadKeys<float>(f, "rotate", {"value"}, [](const Fields& k) { return k.Number("value"); });
    }
    if (f.Has("translate")) {
      timelines.translate = ReadKeys<Vec2>(f, "translate", {"x", "y"}, [](const Fields& k) {
        // An axis left out is neutral: offset 0 here, factor 1 for scale keys below.
        return Vec2{k.Number("x", 0), k.Number("y", 0)};
      });
    }
    if (f.Has("scale")) {
      timelines.scale = ReadKeys<Vec2>(f, "scale", {"x", "y"}, [](const Fields& k) {
        return Vec2{k.Number("x", 1), k.Number("y", 1)};
      });
    }
    return timelines;
  }

  static SlotTimelines ReadSlotTimelines(int slot, const Fields& f) {
    f.Allow({"color", "visible"});
    SlotTimelines timelines{slot, {}, {}};
    if (f.Has("color")) {
      timelines.color = ReadKeys<Color>(f, "color", {"color"}, [](const Fields& k) {
        // Colour would quietly return its fallback for an absent field, so a key without its value
        // has to be caught here. Visibility keys do the same.
        if (!k.Has("color")) throw Fault{k.At("color"), "missing"};
        return k.Colour("color", Color{});
      });
    }
    if (f.Has("visible")) {
      timelines.visible = ReadKeys<bool>(f, "visible", {"value"}, [](const Fields& k) {
        if (!k.Has("value")) throw Fault{k.At("value"), "missing"};
        return k.Flag("value", true);
      });
      // A flag has nothing in between, so it holds until the next key. A "curve" given on the key
      // is still checked, then overridden.
      for (Keyframe<bool>& key : timelines.visible) key.curve = Curve::Stepped;
    }
    return timelines;
  }

  // Reads an array of keys: "time", an optional "curve" and the value fields that `value` reads.
  template <typename T, typename ReadValue>
  static std::vector<Keyframe<T>> ReadKeys(const Fields& owner, std::string_view name,
                                           std::initializer_list<std::string_view> valueFields,
                                           ReadValue value) {
    const Json& keys = owner.Array(name);
    if (keys.empty()) throw Fault{owner.At(name), "needs at least one key"};
    std::vector<Keyframe<T>> result;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const Fields k(keys[i], Index(owner.At(name), i));
      // Fields::Allow takes one fixed list, whereas here the legal names are the two common ones
      // plus those of the timeline being read.
      for (const auto& [field, unused] : keys[i].items()) {
        const bool known = field == "time" || field == "curve" ||
                           std::find(valueFields.begin(), valueFields.end(), field) != valueFields.end();
        if (!known) throw Fault{k.At(field), "unknown field"};
      }
      // Braces evaluate left to right, so a key with several faults reports its time first, then
      // its value, then its curve.
      Keyframe<T> key{k.NonNegative("time"), value(k), ReadCurve(k)};
      // Sample searches by halving and needs sorted keys. Equal times are allowed and make a jump:
      // with two keys at 0.2, sampling at 0.2 gives the later one's value.
      if (!result.empty() && key.time < result.back().time)
        throw Fault{k.At("time"), "earlier than the key before"};
      result.push_back(key);
    }
    return result;
  }

  static Curve ReadCurve(const Fields& k) {
    const std::string curve = k.Text("curve", "linear");
    if (curve == "linear") return Curve::Linear;
    if (curve == "stepped") return Curve::Stepped;
    throw Fault{k.At("curve"), "unknown curve " + Quoted(curve) + " (linear or stepped)"};
  }

  // Looks only at the last key of each timeline, which is enough because ReadKeys keeps times in
  // non-decreasing order.
  static float LastKeyTime(const Animation& animation) {
    float last = 0;
    const auto latest = [&last](const auto& keys) {
      if (!keys.empty()) last = std::max(last, keys.back().time);
    };
    for (const BoneTimelines& t : animation.bones) {
      latest(t.rotate);
      latest(t.translate);
      latest(t.scale);
    }
    for (const SlotTimelines& t : animation.slots) {
      latest(t.color);
      latest(t.visible);
    }
    return last;
  }

  static std::string UniqueName(const Fields& f, bool taken) {
    const std::string name = f.Text("name");
    if (name.empty()) throw Fault{f.At("name"), "must not be empty"};
    if (taken) throw Fault{f.At("name"), "duplicate name " + Quoted(name)};
    return name;
  }

  // Turns a failed lookup (-1) into a fault at the field that held the name, so stored indices are
  // always valid.
  static int Resolve(const Fields& f, std::string_view key, int index, std::string_view kind) {
    if (index < 0) throw Fault{f.At(key), "unknown " + std::string(kind)};
    return index;
  }

  SkeletonData& data;
};

}  // namespace

// The skeleton is filled through a mutable pointer and becomes const when returned. After a fault
// the half-filled one is dropped and only the message leaves.
SkeletonJson::Result SkeletonJson::Parse(std::string_view text, std::string_view source) {
  const std::string where(source);
  std::string error;
  const std::optional<Json> root = JsonText::Parse(text, error);
  if (!root) return {nullptr, where + ": not valid JSON"};
  auto data = std::make_shared<SkeletonData>();
  data->source = where;
  try {
    SkeletonReader(*data).Read(*root);
  } catch (const Fault& fault) {
    // A fault at the root has no path, so its part is left out: "cat.json: expected an object".
    return {nullptr, where + ": " + (fault.path.empty() ? "" : fault.path + ": ") + fault.message};
  }
  return {std::move(data), {}};
}

SkeletonJson::Result SkeletonJson::LoadFile(const std::filesystem::path& path) {
  const auto text = ReadFileText(path);
  if (!text) return {nullptr, path.string() + ": cannot be read"};
  return Parse(*text, path.string());
}

// The "assets/" prefix is for messages only; the lookup gets the path relative to the asset
// folder.
SkeletonJson::Result SkeletonJson::LoadAsset(const Resources& assets, std::string_view relativePath) {
  const std::string where = "assets/" + std::string(relativePath);
  const std::optional<std::string> text = assets.File(relativePath);
  if (!text) return {nullptr, where + ": cannot be read"};
  return Parse(*text, where);
}

}  // namespace cp
