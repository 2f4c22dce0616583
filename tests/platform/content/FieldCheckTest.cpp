/*
 * Builds a component in code, sets its references by hand and runs CheckDeclaredFields over it.
 * Each row says which objects the fields point at and which message should come out, where an
 * empty one means the check passes. The rules come from the component's Describe, so the registry
 * must know the type before the first check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/FieldCheck.h"
#include "platform/core/World.h"

namespace cp {
namespace {

struct Course : Component {
  Object* start = nullptr;
  Object* spare = nullptr;
  std::vector<Object*> pool;
  static void Describe(Fields& f) {
    f.Add("start", &Course::start).Required().RequireChild("End");
    // Not required, so null passes; the child is demanded only once the field points at something.
    f.Add("spare", &Course::spare).RequireChild("End");
    // The length and the entries are judged apart: a list of "WithEnd" and null has its two
    // entries and still fails, for the null.
    f.Add("pool", &Course::pool).Required().MinCount(2);
  }
};

// A component built in code is held to the rules its fields declare, as content would be. References name
// "WithEnd" (has the child "End"), "Bare" (has none) or nothing (null).
TEST(FieldCheckTest, BuiltInCodeIsCheckedLikeLoadedContent) {
  struct Case {
    const char* what;
    const char* start;
    const char* spare;
    std::vector<const char*> pool;
    const char* error;  // empty: passes
  };
  const Case cases[] = {
      {"complete", "WithEnd", "WithEnd", {"WithEnd", "WithEnd"}, ""},
      {"optional reference left out", "WithEnd", nullptr, {"WithEnd", "WithEnd"}, ""},
      {"required reference missing",
       nullptr,
       nullptr,
       {"WithEnd", "WithEnd"},
       "Course/Course.start: not set"},
      {"child missing",
       "Bare",
       nullptr,
       {"WithEnd", "WithEnd"},
       "Course/Course.start: \"Bare\" has no child \"End\""},
      {"optional reference lacks the child",
       "WithEnd",
       "Bare",
       {"WithEnd", "WithEnd"},
       "Course/Course.spare: \"Bare\" has no child \"End\""},
      {"list too short",
       "WithEnd",
       nullptr,
       {"WithEnd"},
       "Course/Course.pool: needs at least 2 entries, has 1"},
      {"list entry missing",
       "WithEnd",
       nullptr,
       {"WithEnd", nullptr},
       "Course/Course.pool: an entry names nothing"},
  };
  ComponentRegistry::Instance().Register<Course>("Course");
  for (const Case& c : cases) {
    // A new world for each row, so that Find sees just that row's objects.
    World world;
    // The inner call runs first and makes "WithEnd", which becomes the parent of "End".
    world.NewObject("End", &world.NewObject("WithEnd"));
    world.NewObject("Bare");
    const auto find = [&](const char* name) { return name ? world.Find(name) : nullptr; };
    auto& course = world.BuildObject("Course").Add<Course>();
    course.start = find(c.start);
    course.spare = find(c.spare);
    for (const char* entry : c.pool) course.pool.push_back(find(entry));
    try {
      CheckDeclaredFields(course);
      // Reached only when nothing was thrown, which is right just for rows that expect no error.
      EXPECT_STREQ(c.error, "") << c.what;
    } catch (const ContentError& error) {
      EXPECT_EQ(std::string(error.what()), c.error) << c.what;
    }
  }
}

}  // namespace
}  // namespace cp
