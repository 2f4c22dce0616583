/*
 * Checks the shipped level content, mostly by reading its JSON directly. It asks whether the run
 * course loads with enough distinct parts in each pool, whether the rows of the level table match
 * a recursive count of each part's objects, and whether each part can be crossed by the weakest
 * jump at the lowest speed. The small helpers at the top serve all three tests. Failure messages
 * name the part or pool, and for the table also the row that the count gives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "LevelDataKinds.h"
#include "game/GameComponents.h"
#include "game/course/CSVReader.h"
#include "game/course/LoadExcel.h"
#include "game/course/ResourceFolder.h"
#include "platform/content/ContentLibrary.h"
#include "platform/wiring/PlatformComponents.h"

namespace catpack {
namespace {

using nlohmann::json;
const std::filesystem::path kAssets = CATPACK_SOURCE_DIR "/assets";

// A missing or malformed file makes parse throw, which fails the running test, so callers do not
// check for it.
json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return json::parse(in);
}
json Template(const std::string& name) {
  return ReadJson(kAssets / "templates" / (name + ".json"));
}
// The result points into object, so the parsed JSON has to stay alive while it is used. Null means
// there is no such component; if there are several of the type, the first is returned.
const json* ComponentOf(const json& object, const std::string& type) {
  if (!object.contains("components")) return nullptr;
  for (const json& c : object["components"])
    if (c.at("type") == type) return &c;
  return nullptr;
}

std::vector<std::string> LevelPartFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kAssets / "templates")) {
    const std::string stem = entry.path().stem().string();
    if (stem.starts_with("LevelPart_")) names.push_back(stem);
  }
  // The order of a directory listing is unspecified; sorting makes failures appear in the same
  // order on each run.
  std::sort(names.begin(), names.end());
  return names;
}

// The shipped course loads with every reference and "EndPosition" marker checked, and its generator has
// at least five parts in each pool.
TEST(CourseContentTest, RunCourseLoadsWithFivePartsPerPool) {
  // Registration comes first so that the library knows the component types when it loads the
  // template.
  cp::RegisterPlatformComponents();
  RegisterGameComponents();
  cp::ContentLibrary content(kAssets);
  EXPECT_NO_THROW(content.GetTemplate("RunCourse"));
  const json course = Template("RunCourse");
  // Points into course, which lives until the end of the test. The search covers the root's direct
  // children only.
  const json* generator = nullptr;
  for (const json& child : course["root"]["children"])
    if (const json* found = ComponentOf(child, "LevelGenerator")) generator = found;
  ASSERT_NE(generator, nullptr);
  for (const char* pool : {"levelPartEasyList", "levelPartMediumList", "levelPartHardList"}) {
    const auto& list = generator->at(pool);
    EXPECT_GE(list.size(), 5u) << pool;
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size())
        << pool << " repeats a part";
  }
}

// ---- The level table matches the parts ------------------------------------------------------------------

void CountKinds(const json& object, std::map<std::string, int>& counts) {
  // An object with a template is an instance: its children are not entered, so it counts as one
  // thing whatever it is made of. An object that matches several rules adds to the column of each.
  const bool instance = object.contains("template");
  for (const auto& rule : testing::kKindRules) {
    bool match = false;
    switch (rule.by) {
      case testing::KindRule::By::Template:
        match = instance && object["template"] == rule.value;
        break;
      case testing::KindRule::By::Component:
        match = ComponentOf(object, rule.value) != nullptr;
        break;
      case testing::KindRule::By::NamePrefix:
        // Prefixes apply to plain objects only; an instance whose name happens to begin the same
        // way is not counted by this rule.
        match = !instance && object.value("name", "").starts_with(rule.value);
        break;
    }
    if (match) ++counts[rule.column];
  }
  if (!instance)
    for (const json& child : object.value("children", json::array())) CountKinds(child, counts);
}

std::map<std::string, int> CountsOf(const std::string& part) {
  std::map<std::string, int> counts;
  // Kinds that do not occur need an explicit 0, because whole maps are compared later and a
  // missing key would differ from a table value of 0.
  for (const auto& rule : testing::kKindRules) counts[rule.column] = 0;
  const json file = Template(part);
  for (const json& child : file["root"].value("children", json::array())) CountKinds(child, counts);
  return counts;
}

// Column 0 is the id, so the counts start at column 1. Id 4 with first counts of 2 and 0 begins
// 4,2,0.
std::string RowText(int id, const std::map<std::string, int>& counts) {
  std::string row = std::to_string(id);
  for (std::size_t c = 1; c < LoadExcel::kColumns.size(); ++c)
    row.append(",").append(std::to_string(counts.at(LoadExcel::kColumns[c])));
  return row;
}

TEST(CourseContentTest, LevelDataRowsCountTheKindsInEachPart) {
  // Every column has a counting rule, and every part file an id.
  for (std::size_t c = 1; c < LoadExcel::kColumns.size(); ++c)
    EXPECT_TRUE(std::any_of(testing::kKindRules.begin(), testing::kKindRules.end(), [&](auto& rule) {
      return rule.column == LoadExcel::kColumns[c];
    })) << LoadExcel::kColumns[c];
  // The loop further down walks kPartIds and not the folder, so without this check a new part file
  // could go uncounted unnoticed.
  for (const std::string& part : LevelPartFiles()) EXPECT_TRUE(testing::kPartIds.contains(part)) << part;

  testing::LevelTable level(kAssets);
  LoadExcel& table = level.loader;
  table.LoadLevelData();
  ASSERT_EQ(table.levelDatabase.size(), testing::kPartIds.size()) << "one row per part";

  for (const auto& [part, id] : testing::kPartIds) {
    // The capture id = id turns the structured binding into an ordinary variable, since C++17 does
    // not let a lambda capture the binding itself.
    const auto row = std::find_if(table.levelDatabase.begin(), table.levelDatabase.end(),
                                  [id = id](const LevelConfig& r) { return r.id == id; });
    ASSERT_NE(row, table.levelDatabase.end()) << "no row for " << part << " (id " << id << ")";
    const LevelConfig& r = *row;
    // Listed by hand, so a new counted column has to be added here too; otherwise the two maps
    // have different keys for every part.
    const std::map<std::string, int> table_counts = {{"coin", r.coin},
                                                     {"fish", r.fish},
                                                     {"ground", r.ground},
                                                     {"hole", r.hole},
                                                     {"bighole", r.bighole},
                                                     {"bomb", r.bomb},
                                                     {"drone", r.drone},
                                                     {"onescooter", r.onescooter},
                                                     {"twoscooter", r.twoscooter},
                                                     {"catbox", r.catbox},
                                                     {"catbin", r.catbin},
                                                     {"catcage", r.catcage},
                                                     {"barrier", r.barrier},
                                                     {"tube", r.tube},
                                                     {"scaffolding", r.scaffolding},
                                                     {"crane", r.crane},
                                                     {"longcrane", r.longcrane}};
    const auto counted = CountsOf(part);
    EXPECT_EQ(table_counts, counted) << part << ": the row should read " << RowText(id, counted);
  }
}

// ---- Every part can be run by a well-timed pack -------------------------------------------------------

// The weakest cat's jump, held as long as it goes, at the run's lowest speed: the hardest case for gaps.
struct Jump {
  // The first two start huge so that the first cat found replaces them through min, and gravity
  // starts at 0 for max.
  float velocity = 1e9f, holdTime = 1e9f, gravity = 0, speed = 0;
  // The cat climbs at a steady velocity while the jump is held, then slows to its peak. With
  // velocity 10, hold time 0.2 and gravity 20 that is 2 + 100 / 40 = 4.5 units.
  float Rise() const { return velocity * holdTime + velocity * velocity / (2 * gravity); }
  // How far it carries from its take-off to a landing `drop` units lower (negative: higher).
  float Reach(float drop) const {
    // Air time is the hold, the slowing to the peak and the fall. With those figures, speed 5 and
    // no drop, 0.2 + 0.5 + 0.67 seconds carry about 6.9 units. A landing above the peak gives a
    // negative root and so NaN, which fails the comparison in the test.
    return speed * (holdTime + velocity / gravity + std::sqrt(2 * (Rise() + drop) / gravity));
  }
};

Jump WeakestJump() {
  Jump jump;
  for (const auto& entry : std::filesystem::directory_iterator(kAssets / "templates")) {
    if (!entry.path().stem().string().starts_with("Cat_")) continue;
    const json root = ReadJson(entry.path())["root"];
    const json* cat = ComponentOf(root, "PlayerController");
    const json* body = ComponentOf(root, "RigidBody");
    if (!cat || !body) continue;
    // Each quantity takes its worst value on its own, so the result may combine the weak jump of
    // one cat with the strong gravity of another.
    jump.velocity = std::min(jump.velocity, cat->at("jumpForce").get<float>());
    jump.holdTime = std::min(jump.holdTime, cat->at("jumpTime").get<float>());
    jump.gravity = std::max(jump.gravity, 9.81f * body->value("gravityScale", 1.0f));
  }
  const json run = ReadJson(kAssets / "scenes" / "run.json");
  // If no object holds GameSettings the speed stays 0, which EveryPartIsJumpable asserts against.
  for (const json& object : run["objects"])
    if (const json* settings = ComponentOf(object, "GameSettings")) jump.speed = settings->at("minSpeed");
  return jump;
}

struct Surface {
  float left, right, top;
};

// A box collider's extent in part space, for an object at `at`.
Surface BoxSurface(const json& collider, float x, float y) {
  // The size is the full extent about the centre, hence the halves: at x 10 with offset 1 and
  // width 4, the box runs from 9 to 13.
  const float w = collider.at("size")[0], h = collider.at("size")[1];
  const float ox = collider.contains("offset") ? collider["offset"][0].get<float>() : 0;
  const float oy = collider.contains("offset") ? collider["offset"][1].get<float>() : 0;
  return {x + ox - w / 2, x + ox + w / 2, y + oy + h / 2};
}

// What the cats can stand on (ground pieces and hanging platforms) and what they must jump (pieces on the
// ground), in the part's own coordinates.
void Terrain(const json& part, std::vector<Surface>& floors, std::vector<Surface>& obstacles) {
  static const std::set<std::string> hanging = {"Crane", "LongCrane"},
                                     standing = {"Barrier", "Tube", "Scaffolding"};
  for (const json& child : part["root"]["children"]) {
    const float x = child.contains("position") ? child["position"][0].get<float>() : 0;
    const float y = child.contains("position") ? child["position"][1].get<float>() : 0;
    // A ground piece must carry its own BoxCollider, as the pointer is used directly; for the
    // other kinds the collider comes from their template.
    if (child.value("name", "").starts_with("Ground_"))
      floors.push_back(BoxSurface(*ComponentOf(child, "BoxCollider"), x, y));
    const std::string kind = child.value("template", "");
    if (hanging.contains(kind) || standing.contains(kind)) {
      // The temporary JSON lives until the end of this statement, and the Surface holds plain
      // numbers, so nothing points into it afterwards.
      const Surface s = BoxSurface(*ComponentOf(Template(kind)["root"], "BoxCollider"), x, y);
      (hanging.contains(kind) ? floors : obstacles).push_back(s);
    }
  }
  // The jump test walks the floors from left to right and takes the first as the starting ground.
  std::sort(floors.begin(), floors.end(), [](auto& a, auto& b) { return a.left < b.left; });
}

TEST(CourseContentTest, EveryPartIsJumpable) {
  const Jump jump = WeakestJump();
  ASSERT_GT(jump.speed, 0);
  ASSERT_GT(jump.gravity, 0);
  // Room for timing: a fair gap takes at most this share of the longest jump, a fair step up of the highest.
  const float fair = 0.7f;
  for (const std::string& part : LevelPartFiles()) {
    const json file = Template(part);
    std::vector<Surface> floors, obstacles;
    Terrain(file, floors, obstacles);
    ASSERT_FALSE(floors.empty()) << part;
    float end = 0;
    for (const json& child : file["root"]["children"])
      if (child["name"] == "EndPosition") end = child["position"][0];
    EXPECT_LE(floors.front().left, 0.01f) << part << " starts with a gap";
    // The furthest right edge so far and the height of the floor it belongs to. Floors from 0 to
    // 10 and from 4 to 6 leave it at 10, so a floor starting at 12 means a gap of 2, not 6.
    float reached = floors.front().right, reachedTop = floors.front().top;
    for (std::size_t i = 1; i < floors.size(); ++i) {
      const Surface& next = floors[i];
      const float gap = next.left - reached;
      if (gap > 0) {
        // The drop is positive when the next floor is lower, which allows a wider gap; a higher
        // floor allows less.
        EXPECT_LE(gap, fair * jump.Reach(reachedTop - next.top)) << part << ": gap at x " << reached;
        EXPECT_LE(next.top - reachedTop, fair * jump.Rise()) << part << ": step up at x " << next.left;
      }
      if (next.right > reached) reached = next.right, reachedTop = next.top;
    }
    EXPECT_GE(reached, end - 0.01f) << part << " ends before its marker";
    // Obstacle heights are measured from the top of the first floor and held to the same share of
    // the rise as a step up.
    for (const Surface& obstacle : obstacles)
      EXPECT_LE(obstacle.top - floors.front().top, fair * jump.Rise())
          << part << ": obstacle at x " << obstacle.left;
  }
}

}  // namespace
}  // namespace catpack
