#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/GameLayers.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "runner/CourseView.h"
#include "runner/JumpModel.h"
#include "runner/JumpPlanner.h"

namespace catpack::test {
namespace {

// A pack of three running at a hole with a bomb a few units past it: without a touch every cat falls in.
class JumpPlannerTest : public testing::Test {
 protected:
  JumpPlannerTest() {
    Box("Floor", kGroundLayer, {-10, -0.5f}, {30, 1});    // up to x 5
    Box("Floor", kGroundLayer, {39.5f, -0.5f}, {61, 1});  // from x 9
    Box("Bomb", kHazardLayer, {15, 0.5f}, {1, 1});
    view.Refresh(world);
    for (const auto& [x, delay] : {std::pair(0.0f, 1), std::pair(-2.0f, 3), std::pair(-4.0f, 6)})
      now.cats.push_back({x, 0, 0, false, delay, 0, x});
  }

  cp::Object& Box(const std::string& tag, int layer, cp::Vec2 at, cp::Vec2 size) {
    cp::Object& object = world.NewObject(tag);
    object.tag = tag;
    object.layer = layer;
    object.SetLocalPosition(cp::Vec3(at));
    object.Add<cp::BoxCollider>().size = size;
    return object;
  }

  cp::World world;
  CourseView view;
  JumpModel model;
  JumpPlanner::Shape shape;
  JumpPlanner planner{view, model, shape};
  JumpPlanner::State now;
};

void ExpectSameEnd(const JumpPlanner::Flight& flight, const JumpPlanner::Flight& real) {
  EXPECT_EQ(flight.jumped, real.jumped);
  EXPECT_EQ(flight.leadSafe, real.leadSafe);
  EXPECT_EQ(flight.survivors, real.survivors);
  EXPECT_EQ(flight.margin, real.margin);
  EXPECT_EQ(flight.firstLoss, real.firstLoss);
}

// A flight given up part way must be one that could not have ended well enough, and what it was given up
// with must be no worse than how it would have ended; a flight not given up ends exactly as it would have,
// and so does one given up and then flown on from where it was. Every wait and hold, flown one by one and as
// holds sharing their start, against bars of each kind.
TEST_F(JumpPlannerTest, AFlightIsGivenUpOnlyWhenItCouldNotHaveEndedWellEnough) {
  const auto untouched = planner.FlyUntouched(now, 90, 61);
  ASSERT_GE(untouched.Flown().firstLoss, 0) << "the hole takes the pack without a touch";
  const std::vector<int> holds = {0, 2, 4, 6, 8, 10, 12, 14};
  const int pack = int(now.cats.size());
  struct Bar {
    const char* what;
    JumpPlanner::Worth worth;
  };
  const Bar bars[] = {
      {"every cat through", [&](auto&, const JumpPlanner::Outlook& o) { return o.alive == pack; }},
      {"every cat through with room",
       [&](auto&, const JumpPlanner::Outlook& o) { return o.alive == pack && o.margin >= 0.3f; }},
      {"the lead through", [](auto&, const JumpPlanner::Outlook& o) { return o.leadSafe; }},
      {"a late touch", [](const JumpPlanner::Plan& plan, auto&) { return plan.wait >= 10; }},
  };
  for (const Bar& bar : bars) {
    int cut = 0, flown = 0;
    for (int wait = 0; wait <= std::min(untouched.Flown().firstLoss, 60); ++wait) {
      const auto full = planner.FlyHolds(untouched, wait, holds, 150, 6);
      const auto shared = planner.FlyHolds(untouched, wait, holds, 150, 6, bar.worth);
      for (std::size_t i = 0; i < holds.size(); ++i) {
        const JumpPlanner::Plan plan{wait, holds[i]};
        const auto alone = planner.Fly(untouched, plan, 150, 6, bar.worth);
        for (const JumpPlanner::Flight* bounded : {&shared[i], &alone}) {
          SCOPED_TRACE(std::string(bar.what) + ", wait " + std::to_string(wait) + ", hold " +
                       std::to_string(holds[i]));
          const JumpPlanner::Flight& real = full[i];
          if (!bounded->cut) {
            ++flown;
            ExpectSameEnd(*bounded, real);
            continue;
          }
          ++cut;
          const auto resumed = planner.Resume(untouched, plan, *bounded, 150, 6);
          EXPECT_FALSE(resumed.cut);
          ExpectSameEnd(resumed, real);
          EXPECT_FALSE(bar.worth(plan, {real.leadSafe, real.survivors, real.margin}))
              << "given up, yet it would have ended well enough";
          EXPECT_GE(bounded->leadSafe, real.leadSafe);
          EXPECT_GE(bounded->survivors, real.survivors);
          if (bounded->survivors == real.survivors) {
            EXPECT_GE(bounded->margin, real.margin);
          }
        }
      }
    }
    EXPECT_GT(cut, 0) << bar.what;
    EXPECT_GT(flown, 0) << bar.what;
  }
}

// The planner keeps what it works out about the course from one flight to the next: a flight must still see
// the course as the view last read it, whether a box came, moved or went since.
TEST_F(JumpPlannerTest, AFlightSeesTheCourseAsTheViewLastReadIt) {
  const auto untouched = planner.FlyUntouched(now, 90, 61);
  std::optional<JumpPlanner::Plan> through;
  for (int wait = 0; wait <= 60 && !through; ++wait)
    for (int hold : {0, 4, 8, 14}) {
      const auto flight = planner.Fly(untouched, {wait, hold}, 150, 6);
      if (!through && flight.jumped && flight.leadSafe) through = JumpPlanner::Plan{wait, hold};
    }
  ASSERT_TRUE(through) << "some touch brings the lead over the hole";
  // A wall of bombs over the far floor, where every jump over the hole comes down.
  cp::Object& wall = Box("Bomb", kHazardLayer, {20, 2}, {22, 4});
  struct Step {
    const char* what;
    cp::Vec3 wallAt;
    bool leadSafe;
  };
  const Step steps[] = {
      {"a wall put up over the landing", {20, 2, 0}, false},
      {"the wall moved far ahead", {200, 2, 0}, true},
      {"the wall moved back", {20, 2, 0}, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    wall.SetLocalPosition(step.wallAt);
    view.Refresh(world);
    EXPECT_EQ(planner.Fly(now, *through, 150, 6).leadSafe, step.leadSafe);
  }
  wall.SetActive(false);
  view.Refresh(world);
  EXPECT_TRUE(planner.Fly(now, *through, 150, 6).leadSafe) << "the wall taken away";
}

}  // namespace
}  // namespace catpack::test
