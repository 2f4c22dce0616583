/*
 * Feeds small JSON texts to the skeleton parser and checks both ways out of it: a Result that
 * tests false and carries an error, or one that tests true and carries data. The error must open
 * with the source's name and then the path of the offending field. One good text is also applied
 * to a pose, to pin how key times and stepped curves act.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/SkeletonJson.h"

namespace cp {
namespace {

TEST(SkeletonJson, BadInputNamesFileAndField) {
  struct Case {
    const char* json;
    // The complete message, compared for equality, so a change of wording in the parser has to be
    // made here as well.
    const char* error;
  };
  // Each row breaks a single rule. Indices in the expected paths count from zero: with keys at 0.5
  // and then 0.2, the second is out of order and is reported as rotate[1]. The value 1e300 is
  // well-formed JSON but far beyond a float, whose largest value is about 3.4e38, hence a range
  // error and not a type error.
  const Case cases[] = {
      {R"({"bones": [)", "bad.json: not valid JSON"},
      {R"([])", "bad.json: expected an object"},
      {R"({})", "bad.json: bones: missing"},
      {R"({"bones": []})", "bad.json: bones: needs at least one bone"},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})",
       "bad.json: bones[1].parent: unknown bone"},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bad.json: bones[1].name: duplicate name \"a\""},
      {R"({"bones": [{"name": "a", "x": "1"}]})", "bad.json: bones[0].x: expected a number"},
      {R"({"bones": [{"name": "a", "x": 1e300}]})", "bad.json: bones[0].x: number out of range"},
      {R"({"bones": [{"name": "a", "rotaton": 5}]})", "bad.json: bones[0].rotaton: unknown field"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a",
           "shape": {"type": "polygon", "points": [[0, 0], [1, 0]]}}]})",
       "bad.json: slots[0].shape.points: a polygon needs at least three points"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "mauve",
           "shape": {"type": "circle", "radius": 1}}]})",
       "bad.json: slots[0].color: unknown colour \"mauve\""},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "shape": {"type": "star"}}]})",
       "bad.json: slots[0].shape.type: unknown shape \"star\" (polygon, circle or rect)"},
      {R"({"bones": [{"name": "a"}], "animations": {"Run": {"bones": {"leg": {"rotate": []}}}}})",
       "bad.json: animations.Run.bones.leg: unknown bone"},
      {R"({"bones": [{"name": "a"}], "animations": {"Run": {"bones": {"a": {"rotate": [
           {"time": 0.5, "value": 1}, {"time": 0.2, "value": 2}]}}}}})",
       "bad.json: animations.Run.bones.a.rotate[1].time: earlier than the key before"},
      {R"({"bones": [{"name": "a"}], "animations": {"Run": {"duration": 0.1, "bones": {"a": {"rotate": [
           {"time": 0.5, "value": 1}]}}}}})",
       "bad.json: animations.Run.duration: shorter than the last key"},
      {R"({"bones": [{"name": "a"}], "animations": {"Run": {"bones": {"a": {"scale": [
           {"time": 0, "x": 1, "curve": "bouncy"}]}}}}})",
       "bad.json: animations.Run.bones.a.scale[0].curve: unknown curve \"bouncy\" (linear or stepped)"},
      {R"({"bones": [{"name": "a"}], "animations": {"Run": {"bones": {"a": {"rotate": [{"value": 1}]}}}}})",
       "bad.json: animations.Run.bones.a.rotate[0].time: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The second argument is just the label put in front of errors; no file of that name is
    // opened.
    const SkeletonJson::Result result = SkeletonJson::Parse(c.json, "bad.json");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, c.error);
  }
}

TEST(SkeletonJson, DurationDefaultsToLastKeyAndStepsHold) {
  const SkeletonJson::Result result = SkeletonJson::Parse(R"({
    "bones": [{"name": "a", "y": 1}],
    "animations": {"Blink": {"bones": {"a": {"translate": [
      {"time": 0, "y": 0, "curve": "stepped"}, {"time": 0.3, "y": 4}]}}}}
  })",
                                                          "ok.json");
  ASSERT_TRUE(result) << result.error;
  const Animation& blink = *result.data->FindAnimation("Blink");
  // The text gives no duration, so it is taken from the last key, at 0.3.
  EXPECT_FLOAT_EQ(blink.duration, 0.3f);
  const LocalPose setup = LocalPose::Setup(*result.data);
  LocalPose pose = setup;
  // Just before the second key. A linear curve would already give about 1 + 4 * 0.29 / 0.3 = 4.87
  // here, so the check below tells stepped from linear.
  blink.Apply(0.29f, setup, pose);
  EXPECT_EQ(pose.bones[0].y, 1);  // held at setup + 0 until the next key
  blink.Apply(0.3f, setup, pose);
  // A key takes effect at its own time, not after it: setup y 1 plus the key's 4.
  EXPECT_EQ(pose.bones[0].y, 5);
}

TEST(SkeletonJson, MissingFileIsAnErrorNamingIt) {
  const SkeletonJson::Result result = SkeletonJson::LoadFile("/nonexistent/cat.json");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, "/nonexistent/cat.json: cannot be read");
}

}  // namespace
}  // namespace cp
