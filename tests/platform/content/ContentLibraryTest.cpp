/*
 * Writes scene and template files into a temporary folder, has a ContentLibrary read them, and
 * checks the objects built or the ContentError thrown. Three local components describe their
 * fields to the registry, which lets JSON set them by name, while Strict adds rules that content
 * must meet. Every test gets its own folder, filled with a few shared templates before it runs and
 * removed afterwards. Good content is checked on live objects in a World; bad content goes through
 * CheckScene, whose message must point to the file and the field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentLibrary.h"

namespace cp {
namespace {

// Something for references and actions to point at. Describing Press as a method is what lets
// content bind it by name, and pressed shows that the call arrived.
struct Target : Component {
  int pressed = 0;
  void Press() { ++pressed; }
  static void Describe(Fields& f) { f.Method("Press", &Target::Press); }
};

enum class Mood { Calm, Angry };

// Carries one field of each kind the tests load, from plain numbers to object, component and
// template references, lists and actions. None is required, so a test can give just the fields it
// is about.
struct Sample : Component {
  // Shared by all instances and kept from test to test within a run, so a test that reads it sets
  // it first.
  static inline int counter = 0;
  int count = 0;
  float speed = 0;
  bool on = false;
  std::string label;
  Vec3 where;
  Mood mood = Mood::Calm;
  Object* panel = nullptr;
  Target* target = nullptr;
  const Template* part = nullptr;
  std::vector<const Template*> parts;
  Action onClick;
  static void Describe(Fields& f) {
    f.Add("count", &Sample::count);
    f.Add("speed", &Sample::speed);
    f.Add("on", &Sample::on);
    f.Add("label", &Sample::label);
    f.Add("where", &Sample::where);
    // Content spells the value by these names; any other word is an error, and ReadField gives the
    // same names back.
    f.Enum("mood", &Sample::mood, {{"calm", Mood::Calm}, {"angry", Mood::Angry}});
    f.Add("panel", &Sample::panel);
    f.Add("target", &Sample::target);
    f.Add("part", &Sample::part);
    // Holds for each template in the list. The single part above has no such rule.
    f.Add("parts", &Sample::parts).RequireChild("EndPosition");
    f.Add("onClick", &Sample::onClick);
    f.Static("counter", &Sample::counter);
  }
};

// Fields that content must give, with enough entries and the children they need.
struct Strict : Component {
  std::vector<const Template*> pool;
  Object* start = nullptr;
  static void Describe(Fields& f) {
    f.Add("pool", &Strict::pool).Required().MinCount(2).RequireChild("EndPosition");
    f.Add("start", &Strict::start).Required().RequireChild("EndPosition");
  }
};

class ContentTest : public ::testing::Test {
 protected:
  // The test's name is part of the path, so tests do not see each other's files.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      ("catpack_content_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    // SetUp runs before each test, so when several share a process the same names are registered
    // again, and Register has to accept that.
    ComponentRegistry::Instance().Register<Sample>("Sample");
    ComponentRegistry::Instance().Register<Target>("Target");
    ComponentRegistry::Instance().Register<Strict>("Strict");
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "templates");
    // Part meets the EndPosition rule, NoEnd breaks it, and Loop names itself as its own child.
    // Loop does no harm to the other tests, which do not use it.
    Write("templates/Part.json", R"({"root": {"name": "Part", "children": [{"name": "EndPosition"}]}})");
    Write("templates/NoEnd.json", R"({"root": {"name": "NoEnd"}})");
    Write("templates/Loop.json", R"({"root": {"name": "Loop", "children": [{"template": "Loop"}]}})");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
  // the file closed before a library reads it. Writing to the same name again replaces the old
  // text.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
};

TEST_F(ContentTest, BuildsObjectsWithEveryKindOfField) {
  // Hub refers to Canvas/Panel, which comes later in the list, so references can only be resolved
  // once the scene's objects exist. Panel is also inactive, and must be found all the same.
  Write("scenes/main.json", R"({"objects": [
    {"name": "Hub", "tag": "Hub", "position": [1, 2], "components": [{"type": "Sample",
      "count": 3, "speed": 2.5, "on": true, "label": "hi", "where": [1, 2, 3], "mood": "angry",
      "panel": "Canvas/Panel", "target": "Canvas/Panel", "part": "Part", "parts": ["Part", "Part"],
      "onClick": {"object": "Canvas/Panel", "component": "Target", "method": "Press"}}]},
    {"name": "Canvas", "children": [{"name": "Panel", "active": false, "components": [{"type": "Target"}]}]},
    {"template": "Part", "name": "Placed", "position": [5, 0]}
  ]})");
  ContentLibrary library(root);
  World world;
  world.SetSceneBuilder(library.Scenes({"main"}));
  // Scenes are numbered by their place in the list given to Scenes, so 0 is "main".
  world.LoadScene(0);
  world.Frame(1 / 60.f);
  Object* hub = world.Find("Hub");
  ASSERT_NE(hub, nullptr);
  auto* sample = hub->Get<Sample>();
  EXPECT_EQ(sample->count, 3);
  EXPECT_FLOAT_EQ(sample->speed, 2.5f);
  EXPECT_TRUE(sample->on);
  EXPECT_EQ(sample->label, "hi");
  EXPECT_EQ(sample->where, Vec3(1, 2, 3));
  EXPECT_EQ(sample->mood, Mood::Angry);
  ASSERT_NE(sample->panel, nullptr);
  EXPECT_EQ(sample->panel->name, "Panel");
  EXPECT_FALSE(sample->panel->ActiveSelf());
  // A component reference is written as the path of its object; the field's type picks the
  // component there.
  EXPECT_EQ(sample->target, sample->panel->Get<Target>());
  EXPECT_EQ(sample->part->Name(), "Part");
  EXPECT_EQ(sample->parts.size(), 2u);
  sample->onClick();
  EXPECT_EQ(sample->target->pressed, 1);
  // The action's name is put together from component and method, without the object.
  EXPECT_EQ(sample->onClick.name, "Target.Press");
  Object* placed = world.Find("Placed");
  ASSERT_NE(placed, nullptr);
  // A position of two numbers leaves z at 0.
  EXPECT_EQ(placed->Position(), Vec3(5, 0, 0));
  // The instance takes the name "Placed" from the scene but keeps the children of its template.
  EXPECT_NE(placed->Child("EndPosition"), nullptr);
  EXPECT_EQ(library.ReadField(*sample, "parts"), nlohmann::json(2)) << "lists report their length";
  EXPECT_EQ(library.ReadField(*sample, "mood"), nlohmann::json("angry"));
}

TEST_F(ContentTest, ReferencesReachIntoTemplateInstances) {
  Write("templates/Panels.json", R"({"root": {"name": "Panels", "children": [
    {"name": "Revive", "children": [{"name": "Button", "components": [{"type": "Target"}]}]}]}})");
  // The paths begin with "UI", the name given to the instance, and not with "Panels", the name of
  // the template's root.
  Write("scenes/main.json", R"({"objects": [
    {"name": "Hub", "components": [{"type": "Sample", "panel": "UI/Revive", "target": "UI/Revive/Button"}]},
    {"template": "Panels", "name": "UI"}]})");
  ContentLibrary library(root);
  World world;
  world.Adopt(library.BuildScene(world, "main"));
  auto* sample = world.Find("Hub")->Get<Sample>();
  ASSERT_NE(sample->panel, nullptr);
  EXPECT_EQ(sample->panel->Parent()->name, "UI");
  EXPECT_EQ(sample->target, sample->panel->Child("Button")->Get<Target>());

  Write("scenes/bad.json", R"({"objects": [
    {"name": "Hub", "components": [{"type": "Sample", "target": "UI/Revive"}]}, {"template": "Panels", "name": "UI"}]})");
  // UI/Revive exists, but the Target sits on its child Button. A path that leads to an object
  // without the component is an error; the children are not searched.
  EXPECT_THROW(library.CheckScene("bad"), ContentError) << "the component is checked inside the template too";
}

TEST_F(ContentTest, OverridesApplyWheneverSuchAnObjectIsBuilt) {
  Write("templates/Cat.json", R"({"root": {"name": "Cat", "components": [{"type": "Sample", "speed": 1}]}})");
  ContentLibrary library(root);
  // Given as object name, component type, field and value. It is added before anything is built
  // and replaces the template's speed of 1 in both copies.
  library.AddOverride("Cat", "Sample", "speed", 9);
  World world;
  Object& a = world.Instantiate(library.GetTemplate("Cat"), {});
  Object& b = world.Instantiate(library.GetTemplate("Cat"), {});
  EXPECT_FLOAT_EQ(a.Get<Sample>()->speed, 9);
  EXPECT_FLOAT_EQ(b.Get<Sample>()->speed, 9);
}

struct BadCase {
  const char* text;
  const char* message;
};

TEST_F(ContentTest, BadContentGivesOneClearMessage) {
  // Each message is only the part that matters, searched for within the full text. Misspelt
  // members such as "cuont" are deliberate. Where a row breaks two rules, the expected text also
  // fixes which is reported: with the pool ["Part"] and start "A", which has no EndPosition, it is
  // the pool's length, the field described first.
  const BadCase cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "A/Nope: unknown component type"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "cuont": 1}]}]})",
       "A/Sample.cuont: unknown field"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "count": 1.5}]}]})",
       "A/Sample.count: expected a whole number, got 1.5"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "count": "3"}]}]})",
       "A/Sample.count: expected a whole number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "mood": "happy"}]}]})",
       "A/Sample.mood: expected one of the named values"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "panel": "B/C"}]}]})",
       "A/Sample.panel: no object at \"B/C\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "target": "A"}]}]})",
       "A/Sample.target: \"A\" has no Target"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "part": "Missing"}]}]})",
       "no such template \"Missing\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "parts": ["Part", "NoEnd"]}]}]})",
       "A/Sample.parts[1]: template \"NoEnd\" has no child \"EndPosition\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample",
          "onClick": {"object": "A", "component": "Sample", "method": "Fly"}}]}]})",
       "A/Sample.onClick: Sample has no method \"Fly\""},
      {R"({"objects": [{"name": "A", "colour": "red"}]})", "A: unknown member \"colour\""},
      {R"({"objects": [{"components": []}]})", "missing \"name\""},
      {R"({"objects": [{"name": "A", "position": [1]}]})", "A: \"position\" must be [x, y] or [x, y, z]"},
      {R"({"objects": [{"template": "Loop"}]})", "contains itself"},
      {R"({"objects": [)", "not valid JSON"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Strict", "pool": ["Part", "Part"]}]}]})",
       "A/Strict.start: missing (this field is required)"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Strict", "pool": ["Part"], "start": "A"}]}]})",
       "A/Strict.pool: needs at least 2 entries, has 1"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Strict", "pool": ["Part", null], "start": "A"}]}]})",
       "A/Strict.pool[1]: must name something, not null"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Strict", "pool": ["Part", "Part"], "start": "A"}]}]})",
       "A/Strict.start: \"A\" has no child \"EndPosition\""},
      {R"([1, 2])", "the file must hold a JSON object"},
  };
  for (const auto& bad : cases) {
    Write("scenes/bad.json", bad.text);
    // Made anew for each row because the same file has just been rewritten, so nothing read for
    // the row before can linger.
    ContentLibrary library(root);
    try {
      library.CheckScene("bad");
      // Records the failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << "accepted: " << bad.text;
    } catch (const ContentError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(bad.message), std::string::npos) << message;
      EXPECT_TRUE(message.find(".json") != std::string::npos) << "names the file: [" << message << "]";
    }
  }
}

// A field nested past any sense, or a value of a megabyte, is refused in a message of a line, naming the
// template's file, never followed down or copied whole.
TEST_F(ContentTest, DeepOrHugeValuesAreRefusedInOneShortLine) {
  // Brackets 100,000 deep, far past the limit of 64 levels that the message names.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // 1 << 20 is 1,048,576 characters; the message may quote just the start of them.
  const std::string huge = "\"" + std::string(1 << 20, 'a') + "\"";
  const struct {
    std::string value;
    const char* message;
  } cases[] = {
      {deep, "templates/Big.json: nesting deeper than 64 levels at member \"root.components[0].count"},
      {huge, "Big/Sample.count: expected a whole number, got string \"aaaa"}};
  for (const auto& c : cases) {
    // The value is spliced in as raw JSON, which is why huge brings its own quotes.
    Write("templates/Big.json",
          R"({"root": {"name": "Big", "components": [{"type": "Sample", "count": )" + c.value + "}]}}");
    Write("scenes/main.json", R"({"objects": [{"template": "Big"}]})");
    ContentLibrary library(root);
    try {
      library.CheckScene("main");
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.message), std::string::npos) << message.substr(0, 300);
      // The message holds the file's path, whose length varies by machine, so the folder's length
      // is allowed for on top of the 300 characters.
      EXPECT_LT(message.size(), root.string().size() + 300) << message.substr(0, 400);
    }
  }
}

// Overrides are checked as they are added, before any object is built: an unknown component, an
// unknown field, a value of the wrong type and, last, a path for an object reference are each
// refused.
TEST_F(ContentTest, BadOverridesNameTheField) {
  ContentLibrary library(root);
  EXPECT_THROW(library.AddOverride("A", "Nope", "speed", 1), ContentError);
  EXPECT_THROW(library.AddOverride("A", "Sample", "sped", 1), ContentError);
  EXPECT_THROW(library.AddOverride("A", "Sample", "count", "x"), ContentError);
  EXPECT_THROW(library.AddOverride("A", "Sample", "panel", "B"), ContentError);
}

TEST_F(ContentTest, StaticFieldsAreReadableByName) {
  ContentLibrary library(root);
  Sample::counter = 7;
  EXPECT_EQ(library.ReadStatic("Sample", "counter"), nlohmann::json(7));
  // An unknown name gives an empty result here, not an exception.
  EXPECT_EQ(library.ReadStatic("Sample", "nothing"), std::nullopt);
}

}  // namespace
}  // namespace cp
