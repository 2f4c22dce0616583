#include <gtest/gtest.h>

#include "game/session/GameSettings.h"
#include "runner/JumpModel.h"

namespace catpack::test {
namespace {

// A flight that crosses a distance step of the ramp sees the speed rise from the frame in which the whole
// distance passes the step (501 here, about 12 frames on), a step per frame, as the game raises it.
TEST(JumpModel, SpeedAheadRisesOnceTheDistanceCrossesAStep) {
  JumpModel model;
  model.speed = model.maxSpeed = 13;
  model.ramp = 0.02f;
  const float perFrame = 13 * model.frameSeconds;
  std::vector<JumpModel::Ceiling> ceilings;
  for (const auto& step : GameSettings::kSpeedSteps) ceilings.push_back({step.above, step.maxSpeed});
  model.RampAhead(500.5f - 10 * perFrame, ceilings, 200);
  EXPECT_FLOAT_EQ(model.SpeedAt(0), 13);
  EXPECT_FLOAT_EQ(model.SpeedAt(8), 13) << "the whole distance is still 500";
  const int firstRise = [&] {
    for (int frame = 0; frame < 200; ++frame)
      if (model.SpeedAt(frame) > 13) return frame;
    return -1;
  }();
  EXPECT_GE(firstRise, 11);
  EXPECT_LE(firstRise, 13);
  EXPECT_NEAR(model.SpeedAt(firstRise + 49), 14, 1e-3f) << "0.02 a frame";
  EXPECT_NEAR(model.SpeedAt(500), 15, 0.02f) << "up to the step's ceiling, and it stays there";
}

TEST(JumpModel, WithoutADistanceStepAheadTheSpeedRampsToTheCeilingNow) {
  JumpModel model;
  model.speed = 10;
  model.maxSpeed = 13;
  model.ramp = 0.02f;
  const float old[] = {model.SpeedAt(0), model.SpeedAt(50), model.SpeedAt(400)};
  model.RampAhead(20, {{500, 15}}, 400);
  EXPECT_NEAR(model.SpeedAt(0), old[0], 1e-4f);
  EXPECT_NEAR(model.SpeedAt(50), old[1], 1e-3f);
  EXPECT_NEAR(model.SpeedAt(399), old[2], 0.02f);
}

}  // namespace
}  // namespace catpack::test
