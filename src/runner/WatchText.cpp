/*
 * Parses the text form of a watch into a ScenarioWatch. The optional point after "@" is cut off
 * first, then the rest is matched against four forms in a fixed order, and the object part of the
 * field and property forms goes through ParseTarget. Each piece is checked as it is cut out, and a
 * failed check reports the full original text. One WatchParser handles one text, filling its watch
 * member as it goes.
 */
#include "runner/WatchText.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "runner/JsonMembers.h"

namespace catpack {
namespace {

constexpr std::array<std::string_view, 4> kProperties = {"position", "rotation", "scale", "active"};
constexpr std::array<std::string_view, 2> kEngineValues = {"World.timeScale", "Audio.paused"};
constexpr std::array<std::pair<std::string_view, WatchPoint>, 3> kPoints = {
    {{"physics", WatchPoint::Physics}, {"callbacks", WatchPoint::Callbacks}, {"end", WatchPoint::End}}};

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Reads the text piece by piece; any piece that does not fit fails with the whole form's description.
class WatchParser {
 public:
  // The source and member strings are held by reference, so they must outlive the parser. The
  // point starts as End, which stays in force when the text has no "@".
  WatchParser(const std::string& text, const std::string& source, const std::string& member)
      : source(source), member(member), watch{text,  ScenarioWatch::Kind::Field, {}, "", "", WatchPoint::End,
                                              member} {}

  // The order of the tests matters. "World.timeScale" also looks like a property and would fail
  // there, since timeScale is not in kProperties; "A::b" also contains a single colon and would be
  // taken for an object and component.
  ScenarioWatch Parse() {
    std::string body = TakePoint(watch.text);
    if (Contains(kEngineValues, body)) {
      watch.kind = ScenarioWatch::Kind::Engine;
      const auto dot = body.find('.');
      watch.component = body.substr(0, dot);
      watch.field = body.substr(dot + 1);
    } else if (auto statics = body.find("::"); statics != std::string::npos) {
      watch.kind = ScenarioWatch::Kind::Static;
      watch.component = body.substr(0, statics);
      watch.field = body.substr(statics + 2);
      Need(IsName(watch.component) && IsName(watch.field));
    } else if (auto colon = body.find(':'); colon != std::string::npos) {
      watch.kind = ScenarioWatch::Kind::Field;
      ParseTarget(body.substr(0, colon));
      const std::string rest = body.substr(colon + 1);
      const auto dot = rest.find('.');
      Need(dot != std::string::npos);
      watch.component = rest.substr(0, dot);
      watch.field = rest.substr(dot + 1);
      // The split was at the first dot, so a second one ends up in the field and is refused here:
      // "Cat:Mover.pos.x" gives the field "pos.x".
      Need(IsName(watch.component) && IsName(watch.field));
    } else {
      const auto dot = body.rfind('.');
      Need(dot != std::string::npos);
      watch.kind = ScenarioWatch::Kind::Property;
      ParseTarget(body.substr(0, dot));
      watch.field = body.substr(dot + 1);
      Need(Contains(kProperties, watch.field));
    }
    return watch;
  }

 private:
  // Refuses the characters the watch syntax itself uses, so a stray separator cannot hide in a
  // name. Spaces and other characters pass.
  static bool IsName(std::string_view name) {
    return !name.empty() && name.find_first_of(":./[]@*") == std::string_view::npos;
  }

  // Callers count on a failed check not returning: TakePoint dereferences its search result right
  // after one.
  void Need(bool ok) const {
    if (!ok)
      JsonMembers::Fail(
          source, member,
          "\"" + watch.text +
              "\" must be \"Object:Component.field\", \"Object.position\" (or .rotation, .scale, "
              ".active), \"Component::field\", \"World.timeScale\" or \"Audio.paused\", with "
              "Object a name, \"Name[2]\", \"Name[*]\" or a path \"Name/Child\", and an optional "
              "\"@physics\", \"@callbacks\" or \"@end\"");
  }

  // "Cat.position@physics" sets the point to Physics and returns "Cat.position". A bare "@" at the
  // end leaves an empty point name, which is not in kPoints and fails.
  std::string TakePoint(const std::string& text) {
    const auto at = text.rfind('@');
    if (at == std::string::npos) return text;
    const std::string point = text.substr(at + 1);
    const auto* found =
        std::find_if(kPoints.begin(), kPoints.end(), [&](auto& entry) { return entry.first == point; });
    Need(found != kPoints.end());
    watch.point = found->second;
    return text.substr(0, at);
  }

  // "Name", "Name[3]" or "Name[*]", then "/Child/..." below it.
  void ParseTarget(const std::string& text) {
    auto& target = watch.target;
    const auto slash = text.find('/');
    std::string first = text.substr(0, slash);
    if (slash != std::string::npos) {
      target.below = text.substr(slash + 1);
      std::string_view rest = target.below;
      // Checks each step of the path: "Cat/Body/Tail" tests "Body", then "Tail". An empty step, as
      // in "Cat/" or "Cat//Tail", fails, and so does a selector below the first name.
      while (true) {
        const auto next = rest.find('/');
        Need(IsName(rest.substr(0, next)));
        if (next == std::string_view::npos) break;
        rest = rest.substr(next + 1);
      }
    }
    if (const auto open = first.find('['); open != std::string::npos) {
      // With the last character known to be "]", the text is at least two longer than the position
      // of "[", so the length below cannot wrap around. For "Cat[12]" it is 7 - 3 - 2 = 2, giving
      // "12".
      Need(first.back() == ']');
      const std::string selector = first.substr(open + 1, first.size() - open - 2);
      first.resize(open);
      if (selector == "*") {
        target.pick = WatchTarget::Pick::Every;
      } else {
        // Six digits at most keep std::stoul within range, and the digit check refuses the signs
        // and leading spaces it would otherwise accept.
        Need(!selector.empty() && selector.size() < 7 &&
             selector.find_first_not_of("0123456789") == std::string::npos);
        target.pick = WatchTarget::Pick::Index;
        target.index = std::stoul(selector);
      }
    }
    // Checked after the selector is cut off, so "[2]" fails for its empty name.
    Need(IsName(first));
    target.name = first;
  }

  const std::string& source;
  const std::string& member;
  ScenarioWatch watch;
};

}  // namespace

ScenarioWatch WatchText::Parse(const std::string& text, const std::string& source,
                               const std::string& member) {
  return WatchParser(text, source, member).Parse();
}

}  // namespace catpack
