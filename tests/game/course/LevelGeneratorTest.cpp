#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "FixtureParts.h"
#include "platform/content/ContentError.h"
#include "platform/core/Log.h"

namespace catpack {
namespace {

using testing::GeneratorWorld;
using Names = std::vector<std::string>;

Names Slice(const Names& names, std::size_t from, std::size_t to) {
  return Names(names.begin() + std::ptrdiff_t(from), names.begin() + std::ptrdiff_t(to));
}

bool AllFrom(const Names& names, char pool) {
  return std::all_of(names.begin(), names.end(), [pool](const std::string& n) { return n[0] == pool; });
}

// Parts 1-5 come from the easy pool, 6-20 from the medium pool, 21 on from the hard pool.
TEST(LevelGeneratorTest, DifficultyFollowsThePartsPlaced) {
  GeneratorWorld fixture;
  fixture.Create();
  fixture.Begin();
  const Names names = fixture.Place(30);
  EXPECT_TRUE(AllFrom(Slice(names, 0, 5), 'E'));
  EXPECT_TRUE(AllFrom(Slice(names, 5, 20), 'M'));
  EXPECT_TRUE(AllFrom(Slice(names, 20, 30), 'H'));
  EXPECT_EQ(fixture.generator->LevelPartsSpawned(), 30);
}

// With four templates every pick from the 4th on is forced: the unused one, then the first four again in
// their order. The medium phase (15 picks) shows the cycle.
TEST(LevelGeneratorTest, FourTemplatesCycleInAFixedOrder) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    GeneratorWorld fixture({.easy = 4, .medium = 4, .hard = 4}, seed);
    fixture.Create();
    fixture.Begin();
    const Names all = fixture.Place(20);
    const Names easy = Slice(all, 0, 5), medium = Slice(all, 5, 20);
    EXPECT_EQ(std::set<std::string>(easy.begin(), easy.begin() + 4).size(), 4u) << "seed " << seed;
    EXPECT_EQ(easy[4], easy[0]) << "seed " << seed;
    EXPECT_EQ(std::set<std::string>(medium.begin(), medium.begin() + 4).size(), 4u) << "seed " << seed;
    for (std::size_t i = 4; i < medium.size(); ++i) EXPECT_EQ(medium[i], medium[i - 4]) << "seed " << seed;
  }
}

// With five templates the three previous picks of the same difficulty are never drawn, and the 5th pick is
// either the one not used yet or the 1st, which has just come back.
TEST(LevelGeneratorTest, FiveTemplatesHoldOutTheThreePreviousPicks) {
  std::set<std::string> fifthPicks;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    GeneratorWorld fixture({}, seed);
    fixture.Create();
    fixture.Begin();
    const Names all = fixture.Place(40);
    for (auto [from, to] : {std::pair{0, 5}, std::pair{5, 20}, std::pair{20, 40}}) {
      const Names run = Slice(all, std::size_t(from), std::size_t(to));
      for (std::size_t i = 1; i < run.size(); ++i)
        for (std::size_t back = 1; back <= std::min<std::size_t>(3, i); ++back)
          EXPECT_NE(run[i], run[i - back]) << "seed " << seed << " pick " << i + 1;
      const std::set<std::string> firstFour(run.begin(), run.begin() + 4);
      EXPECT_TRUE(run[4] == run[0] || !firstFour.contains(run[4])) << "seed " << seed;
      fifthPicks.insert(run[4] == run[0] ? "first" : "unused");
    }
  }
  EXPECT_EQ(fifthPicks.size(), 2u) << "both outcomes occur over the seeds";
}

// The 6th part starts the medium phase with an emptied hold-out list: afterwards it holds just that part,
// and the easy parts held before are gone from it.
TEST(LevelGeneratorTest, SixthPartComesFromMediumWithAnEmptiedHoldOutList) {
  GeneratorWorld fixture;
  fixture.Create();
  fixture.Begin();
  fixture.Place(5);
  ASSERT_EQ(fixture.generator->savedLevelPartList.size(), 3u) << "after five easy picks, three are held out";
  const std::string sixth = fixture.Place(1).front();
  EXPECT_EQ(sixth[0], 'M');
  ASSERT_EQ(fixture.generator->savedLevelPartList.size(), 1u);
  EXPECT_EQ(fixture.generator->savedLevelPartList.front()->Name(), sixth);
  EXPECT_EQ(fixture.generator->levelPartMediumList.size(), 4u);
}

// The next part is placed only when the lead is strictly closer than 50 units to the marker, in three
// dimensions, and at most one per frame.
TEST(LevelGeneratorTest, PlacesAPartOnlyWithinFiftyUnits) {
  GameSettings::isTutorialEnd = true;
  struct Case {
    cp::Vec3 lead;
    int placed;
  };
  // The start marker is at (60, 0, 0).
  for (const Case& c : {Case{{10, 0, 0}, 0}, Case{{10.01f, 0, 0}, 1}, Case{{60, 0, 50}, 0},
                        Case{{60, 0, 49.99f}, 1}, Case{{60, 0, 0}, 1}}) {
    GeneratorWorld fixture;
    GameSettings::isTutorialEnd = true;
    fixture.Create();
    fixture.Begin();
    fixture.lead->SetPosition(c.lead);
    fixture.world.Frame(1.0f / 60);
    EXPECT_EQ(fixture.generator->LevelPartsSpawned(), c.placed) << c.lead.x << ", " << c.lead.z;
  }
}

TEST(LevelGeneratorTest, PlacesNothingWithoutCats) {
  GeneratorWorld fixture;
  fixture.Create();
  fixture.Begin();
  fixture.pack->cloneList.clear();
  fixture.lead->SetPosition({100, 0, 0});
  fixture.world.Frame(1.0f / 60);
  EXPECT_EQ(fixture.generator->LevelPartsSpawned(), 0);
}

// Each new part goes to the marker of the one before, and its own marker is the next attachment point.
TEST(LevelGeneratorTest, ChainsPartsAtTheEndMarkers) {
  GeneratorWorld fixture;
  GameSettings::isTutorialEnd = true;
  fixture.Create();
  fixture.Begin();
  fixture.generator->levelStart->SetPosition({-20, 1, 0});
  fixture.PlaceOne();
  cp::Object* first = fixture.generator->LastEndPosition()->Parent();
  EXPECT_EQ(first->Position(), cp::Vec3(40, 1, 0));
  fixture.PlaceOne();
  EXPECT_EQ(fixture.generator->LastEndPosition()->Parent()->Position(), cp::Vec3(50, 1, 0));
  EXPECT_EQ(fixture.generator->LastEndPosition()->Parent()->Rotation(), 0);
}

// The tutorial part is used until the tutorial has been completed; then the normal start part is.
TEST(LevelGeneratorTest, ChoosesTheStartPartOnTheFirstFrame) {
  for (bool tutorialEnded : {false, true}) {
    GeneratorWorld fixture;
    GameSettings::isTutorialEnd = tutorialEnded;
    LevelGenerator& generator = fixture.Create();
    fixture.Begin();
    cp::Object* used = tutorialEnded ? generator.levelStart : generator.levelTutorial;
    EXPECT_EQ(generator.levelPart_Start, used);
    EXPECT_TRUE(used->ActiveSelf());
    EXPECT_EQ(generator.levelStart->ActiveSelf(), tutorialEnded);
    EXPECT_EQ(generator.levelTutorial->ActiveSelf(), !tutorialEnded);
    EXPECT_EQ(GameSettings::isTutorialPlay, tutorialEnded);
    fixture.PlaceOne();
    EXPECT_EQ(fixture.generator->LastEndPosition()->Parent()->Position(),
              used->Child("EndPosition")->Position());
  }
}

// A testing template replaces every pick and nothing returns to a pool; creation says so in the log. The
// pick still leaves its pool, so a testing template that is also a pool member is held out of it for good.
TEST(LevelGeneratorTest, TestingTemplateIsPlacedEveryTime) {
  struct Case {
    const char* what;
    bool fromEasyPool;
    std::size_t easyLeft;
  };
  for (const Case& c : {Case{"a template of its own", false, 5}, Case{"an easy pool member", true, 4}}) {
    std::vector<std::string> lines;
    const int sink = cp::Log::AddSink([&](cp::LogLevel, std::string_view line) { lines.emplace_back(line); });
    GeneratorWorld fixture;
    const cp::Template* testing = c.fromEasyPool ? fixture.easy.front() : &fixture.Part("Testing", 10);
    fixture.Create(testing);
    cp::Log::RemoveSink(sink);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Using Level Testing!"), lines.end()) << c.what;
    fixture.Begin();
    for (const std::string& name : fixture.Place(5)) EXPECT_EQ(name, testing->Name()) << c.what;
    EXPECT_EQ(fixture.generator->levelPartEasyList.size(), c.easyLeft) << c.what;
    EXPECT_EQ(fixture.generator->savedLevelPartList,
              c.fromEasyPool ? LevelGenerator::TemplateList{testing} : LevelGenerator::TemplateList{})
        << c.what;
    for (const std::string& name : fixture.Place(20)) EXPECT_EQ(name, testing->Name()) << c.what;
    EXPECT_EQ(fixture.generator->levelPartEasyList.size(), c.easyLeft) << c.what;
    EXPECT_EQ(fixture.generator->levelPartMediumList.size(), 5u) << c.what;
    EXPECT_EQ(fixture.generator->levelPartHardList.size(), 5u) << c.what;
    EXPECT_TRUE(fixture.generator->savedLevelPartList.empty()) << c.what;
  }
}

// A pool of three would run dry from the fourth pick: the scene is refused when the generator is created,
// with the field named.
TEST(LevelGeneratorTest, RefusesAPoolOfFewerThanFour) {
  GeneratorWorld fixture({.easy = 5, .medium = 3, .hard = 5});
  try {
    fixture.Create();
    FAIL() << "created with a pool of three";
  } catch (const cp::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("levelPartMediumList: needs at least 4"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace catpack
