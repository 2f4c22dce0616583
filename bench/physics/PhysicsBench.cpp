// The engine's physics step against a raw Box2D world with the same bodies, fixtures and motion, timed side
// by side in one run; and the overlap queries the game's ground check makes.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "support/Goal.h"
#include "support/SideBySide.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr double kFrameBudgetNs = 1e9 / 60.0;
constexpr int kCatLayer = 8;
constexpr int kParts = 10;
constexpr float kPartWidth = 30;
constexpr float kScrollSpeed = 10;
constexpr float kGroundTop = -4;
constexpr float kJumpSpeed = 9;
constexpr int kJumpEvery = 50;  // steps between a cat's jumps
constexpr float kSteer = 4;     // how hard a cat is pulled back to its place in the pack
constexpr float kCatHalfWidth = 0.75f, kCatHalfHeight = 1.25f;

// Where everything of the run in miniature stands: level parts that scroll by transform, each carrying a
// floor slab, static pieces above the running surface and hazard triggers; a pack of dynamic cats running
// on the floor, held at their places in the pack and jumping in turn. Both worlds below are built from it.
struct Layout {
  struct Piece {
    int part;
    b2Vec2 at;         // relative to the part
    b2Vec2 half;       // a box, or
    float radius = 0;  // a circle
    bool trigger = false;
  };
  std::vector<Piece> pieces;
  int cats;

  Layout(int cats, int statics, int triggers) : cats(cats) {
    for (int p = 0; p < kParts; ++p)
      pieces.push_back({p, {kPartWidth / 2, kGroundTop - 2}, {kPartWidth / 2, 2}});
    for (int i = 0; i < statics; ++i)  // ledges and posts above the pack's heads: in the solver, out of reach
      pieces.push_back({i % kParts, {float(i / kParts) + 0.5f, 6.0f + float(i % 3)}, {0.5f, 0.5f}});
    for (int i = 0; i < triggers; ++i) {
      Layout::Piece hazard{i % kParts, {float(i / kParts) * 1.5f + 0.5f, kGroundTop + 0.5f}, {0.5f, 0.5f}};
      if (i % 2) hazard.radius = 0.5f;
      hazard.trigger = true;
      pieces.push_back(hazard);
    }
  }

  static float PartX(int part) { return float(part) * kPartWidth - 60.0f; }
  static float CatPlace(int cat) { return -8.0f - 0.75f * float(cat); }

  // The parts scroll left and wrap, as the level generator places and removes them.
  static void Scroll(std::vector<float>& partX) {
    for (float& x : partX) {
      x -= kScrollSpeed * kStep;
      if (x < -150.0f) x += kParts * kPartWidth;
    }
  }

  // A cat's velocity for the next step: back to its place, and now and then a jump if it stands on the floor.
  static b2Vec2 Steer(int cat, long step, b2Vec2 position, b2Vec2 velocity) {
    const float vx = kSteer * (CatPlace(cat) - position.x);
    const bool standing = position.y < kGroundTop + kCatHalfHeight + 0.05f && velocity.y <= 0.01f;
    const bool jump = (step + cat * 7) % kJumpEvery == 0 && standing;
    return {vx, jump ? kJumpSpeed : velocity.y};
  }
};

// The engine's world: a part is an object, its pieces child objects with colliders.
struct EngineRun {
  cp::World world;
  cp::PhysicsWorld physics{world};
  std::vector<cp::Object*> parts;
  std::vector<cp::RigidBody*> cats;
  std::vector<float> partX;
  long step = 0;

  explicit EngineRun(const Layout& layout) {
    physics.SetLayersCollide(kCatLayer, kCatLayer, false);
    for (int p = 0; p < kParts; ++p) {
      partX.push_back(Layout::PartX(p));
      cp::Object& part = world.NewObject("LevelPart");
      part.SetLocalPosition({partX.back(), 0});
      parts.push_back(&part);
    }
    for (const Layout::Piece& piece : layout.pieces) {
      cp::Object& object = world.NewObject(piece.trigger ? "Hazard" : "Ground", parts[piece.part]);
      object.SetLocalPosition({piece.at.x, piece.at.y});
      cp::Collider& collider = piece.radius > 0 ? Circle(object, piece.radius) : Box(object, piece.half);
      collider.isTrigger = piece.trigger;
    }
    for (int i = 0; i < layout.cats; ++i) {
      cp::Object& cat = world.NewObject("Cat");
      cat.layer = kCatLayer;
      cat.SetLocalPosition({Layout::CatPlace(i), kGroundTop + kCatHalfHeight});
      auto& body = cat.Add<cp::RigidBody>();
      body.freezeRotation = true;
      cat.Add<cp::BoxCollider>().size = {2 * kCatHalfWidth, 2 * kCatHalfHeight};
      cats.push_back(&body);
    }
  }

  static cp::Collider& Circle(cp::Object& object, float radius) {
    auto& circle = object.Add<cp::CircleCollider>();
    circle.radius = radius;
    return circle;
  }
  static cp::Collider& Box(cp::Object& object, b2Vec2 half) {
    auto& box = object.Add<cp::BoxCollider>();
    box.size = {2 * half.x, 2 * half.y};
    return box;
  }

  void Step() {
    Layout::Scroll(partX);
    for (int p = 0; p < kParts; ++p)
      parts[p]->SetLocalPosition({partX[p], parts[p]->LocalPosition().y, parts[p]->LocalPosition().z});
    for (int i = 0; i < int(cats.size()); ++i) {
      const cp::Vec3 at = cats[i]->GetObject().Position();
      const cp::Vec2 v = cats[i]->Velocity();
      const b2Vec2 steered = Layout::Steer(i, step, {at.x, at.y}, {v.x, v.y});
      cats[i]->SetVelocity({steered.x, steered.y});
    }
    physics.OnPhysicsStep(world, kStep);
    ++step;
  }

  // Cats standing on or above the floor, near their places.
  int CatsOnCourse() const {
    int on = 0;
    for (int i = 0; i < int(cats.size()); ++i) {
      const cp::Vec3 at = cats[i]->GetObject().Position();
      on += at.y > kGroundTop && at.x > Layout::CatPlace(i) - 3 && at.x < Layout::CatPlace(i) + 3;
    }
    return on;
  }
};

// The same in plain Box2D, as a program of its own would do it: a kinematic body per level part, carrying its
// pieces as fixtures (the hazards as sensors, whose contacts a listener counts) and sliding at the scroll
// speed, put back at the far end when it wraps; the cats dynamic boxes that never meet each other.
struct RawRun {
  struct CatFilter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
      return !(a->GetBody()->GetType() == b2_dynamicBody && b->GetBody()->GetType() == b2_dynamicBody);
    }
  };
  struct SensorCount : b2ContactListener {
    long begins = 0, ends = 0;
    void BeginContact(b2Contact* contact) override { begins += Sensor(contact); }
    void EndContact(b2Contact* contact) override { ends += Sensor(contact); }
    static bool Sensor(b2Contact* c) { return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(); }
  };

  b2World b2{b2Vec2(0, -9.81f)};
  CatFilter filter;
  SensorCount sensors;
  std::vector<b2Body*> parts;
  std::vector<b2Body*> cats;
  std::vector<float> partX;
  long step = 0;

  explicit RawRun(const Layout& layout) {
    b2.SetContactFilter(&filter);
    b2.SetContactListener(&sensors);
    for (int p = 0; p < kParts; ++p) {
      partX.push_back(Layout::PartX(p));
      b2BodyDef def;
      def.type = b2_kinematicBody;
      def.position.Set(partX.back(), 0);
      def.linearVelocity.Set(-kScrollSpeed, 0);
      parts.push_back(b2.CreateBody(&def));
    }
    for (const Layout::Piece& piece : layout.pieces) {
      b2PolygonShape box;
      b2CircleShape circle;
      box.SetAsBox(piece.half.x, piece.half.y, piece.at, 0);
      circle.m_p = piece.at;
      circle.m_radius = piece.radius;
      b2FixtureDef fixture;
      fixture.shape = piece.radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
      fixture.isSensor = piece.trigger;
      parts[piece.part]->CreateFixture(&fixture);
    }
    for (int i = 0; i < layout.cats; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.fixedRotation = true;
      def.allowSleep = false;
      def.position.Set(Layout::CatPlace(i), kGroundTop + kCatHalfHeight);
      b2Body* body = b2.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(kCatHalfWidth, kCatHalfHeight);
      body->CreateFixture(&box, 1);
      b2MassData mass;
      body->GetMassData(&mass);
      mass.I *= 1 / mass.mass;
      mass.mass = 1;
      body->SetMassData(&mass);
      cats.push_back(body);
    }
  }

  void Step() {
    Layout::Scroll(partX);
    for (int p = 0; p < kParts; ++p)
      if (parts[p]->GetPosition().x < partX[p] - 1) parts[p]->SetTransform(b2Vec2(partX[p], 0), 0);
    for (int i = 0; i < int(cats.size()); ++i)
      cats[i]->SetLinearVelocity(
          Layout::Steer(i, step, cats[i]->GetPosition(), cats[i]->GetLinearVelocity()));
    b2.Step(kStep, cp::PhysicsWorld::kVelocityIterations, cp::PhysicsWorld::kPositionIterations);
    ++step;
  }
};

// Both worlds are timed side by side.
void EngineVersusRawBox2D(benchmark::State& state) {
  const Layout layout(int(state.range(0)), int(state.range(1)), int(state.range(2)));
  EngineRun engine(layout);
  RawRun raw(layout);
  for (int i = 0; i < 60; ++i) engine.Step(), raw.Step();
  bench::SideBySide timing;
  for (auto _ : state) timing.Turn([&] { engine.Step(); }, [&] { raw.Step(); });
  const double engineUs = timing.FirstNs() / 1e3;
  const double rawUs = timing.SecondNs() / 1e3;
  state.counters["engine_us"] = engineUs;
  state.counters["raw_us"] = rawUs;
  state.counters["engine_percent_of_frame"] = engineUs * 1e3 / kFrameBudgetNs * 100;
  state.counters["cats_on_course"] = engine.CatsOnCourse();
  state.counters["raw_sensor_begins"] = double(raw.sensors.begins);
  goal::Set("physics-vs-raw-box2d", engineUs / rawUs, 1.2, "x");
}
BENCHMARK(EngineVersusRawBox2D)->Args({30, 300, 200})->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The engine's step alone, for profiling.
void EngineStep(benchmark::State& state) {
  EngineRun run(Layout(int(state.range(0)), int(state.range(1)), int(state.range(2))));
  for (auto _ : state) run.Step();
}
BENCHMARK(EngineStep)->Args({30, 300, 200})->Unit(benchmark::kMicrosecond);

void OverlapCircle(benchmark::State& state) {
  EngineRun run(Layout(30, 300, 200));
  run.Step();
  std::size_t hits = 0;
  for (auto _ : state) hits += run.physics.OverlapCircleAll({-8, kGroundTop}, 0.2f, ~0u).size();
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(OverlapCircle);

}  // namespace

CATPACK_BENCH_MAIN()
