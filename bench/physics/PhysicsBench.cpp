#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr double kFrameBudgetNs = 1e9 / 60.0;
constexpr int kCatLayer = 8;
constexpr int kParts = 10;

// A run in miniature: level parts that scroll by transform carrying ground boxes and hazard triggers, and a
// pack of dynamic cats standing on the ground.
struct Course {
  cp::World world;
  cp::PhysicsWorld physics{world};
  std::vector<cp::Object*> parts;

  Course(int cats, int statics, int triggers) {
    physics.SetLayersCollide(kCatLayer, kCatLayer, false);
    for (int p = 0; p < kParts; ++p) {
      cp::Object& part = world.NewObject("LevelPart");
      part.localPosition = {p * 30.0f - 60.0f, 0};
      parts.push_back(&part);
    }
    for (int i = 0; i < statics; ++i) {
      cp::Object& ground = world.NewObject("Ground", parts[i % kParts]);
      ground.localPosition = {float(i / kParts) - 15.0f, -1.0f - float(i % 3)};
      ground.Add<cp::BoxCollider>().size = {1, 1};
    }
    for (int i = 0; i < triggers; ++i) {
      cp::Object& hazard = world.NewObject("Hazard", parts[i % kParts]);
      hazard.localPosition = {float(i / kParts) * 1.5f - 15.0f, 1.5f};
      auto& collider = i % 2 ? static_cast<cp::Collider&>(hazard.Add<cp::CircleCollider>())
                             : hazard.Add<cp::BoxCollider>();
      collider.isTrigger = true;
    }
    for (int i = 0; i < cats; ++i) {
      cp::Object& cat = world.NewObject("Cat");
      cat.layer = kCatLayer;
      cat.localPosition = {-8.0f - 0.75f * i, 1.0f};
      cat.Add<cp::RigidBody>().freezeRotation = true;
      cat.Add<cp::BoxCollider>().size = {1.5f, 2.5f};
    }
  }

  // The world scrolls left and wraps, as level parts are placed and removed.
  void Scroll() {
    for (cp::Object* part : parts) {
      part->localPosition.x -= 10.0f * kStep;
      if (part->localPosition.x < -150.0f) part->localPosition.x += kParts * 30.0f;
    }
  }
};

void PhysicsStep(benchmark::State& state) {
  Course course(int(state.range(0)), int(state.range(1)), int(state.range(2)));
  for (int i = 0; i < 60; ++i) course.physics.OnPhysicsStep(course.world, kStep);
  for (auto _ : state) {
    course.Scroll();
    course.physics.OnPhysicsStep(course.world, kStep);
  }
  // Inverted rates: nanoseconds per step, and the step as a percentage of one 60 Hz frame.
  const auto perStep = benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert;
  state.counters["ns_per_step"] = benchmark::Counter(1e-9, perStep);
  state.counters["percent_of_frame"] = benchmark::Counter(kFrameBudgetNs * 1e-11, perStep);
}
BENCHMARK(PhysicsStep)->Args({30, 300, 200});

void OverlapCircle(benchmark::State& state) {
  Course course(30, 300, 200);
  course.physics.OnPhysicsStep(course.world, kStep);
  std::size_t hits = 0;
  for (auto _ : state) hits += course.physics.OverlapCircleAll({-8, -0.5f}, 0.2f, ~0u).size();
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(OverlapCircle);

}  // namespace

BENCHMARK_MAIN();
