/*
 * Drives a World frame by frame and checks when callbacks, routines, delayed calls, scene loads
 * and destruction take effect, then how world transforms follow their parents and how Random
 * draws. Recorder components write each callback to the fixture's journal, so a test can compare
 * the order of events as a list of strings. Time comes from the length passed to Frame, not from a
 * wall clock, so waits can be checked to the frame. Objects from NewObject take part in the next
 * frame as they are.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/World.h"

namespace cp {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Appends "<name>:<event>" to a shared journal for every callback.
struct Recorder : Component {
  std::vector<std::string>* journal = nullptr;
  std::string Label() const { return GetObject().name; }
  void OnCreate() override { journal->push_back(Label() + ":create"); }
  void OnFirstFrame() override { journal->push_back(Label() + ":first"); }
  void OnFrame() override { journal->push_back(Label() + ":frame"); }
};

// StartRoutine runs a body at once up to its first co_await. So CountEveryFrame is already at 1
// when StartRoutine returns, while WaitThenCount is still at 0.
struct Counter : Component {
  int resumed = 0;
  Routine WaitThenCount(WaitAwaiter wait) {
    co_await wait;
    ++resumed;
  }
  Routine CountEveryFrame() {
    for (;;) {
      ++resumed;
      co_await NextFrame();
    }
  }
};

class WorldTest : public ::testing::Test {
 protected:
  World world;
  std::vector<std::string> journal;

  // Builds an object that is not in the world yet, which leaves time to set the journal before
  // OnCreate writes to it. The caller hands it over by returning it from a scene builder or
  // through Adopt.
  Object& Recorded(const std::string& name, Object* parent = nullptr) {
    Object& object = world.BuildObject(name, parent);
    object.Add<Recorder>().journal = &journal;
    return object;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
};

// Finder, on the first object, looks for the second in OnCreate. That succeeds only if the
// builder's whole list is in the world before the first OnCreate runs.
TEST_F(WorldTest, SceneCreatesEveryObjectBeforeAnyFirstFrame) {
  Object* found = nullptr;
  struct Finder : Component {
    Object** found;
    void OnCreate() override { *found = GetWorld().Find("Later"); }
  };
  world.SetSceneBuilder([&](World& w, int) {
    Object& first = Recorded("First");
    first.Add<Finder>().found = &found;
    return std::vector<Object*>{&first, &Recorded("Later")};
  });
  world.LoadScene(1);
  EXPECT_TRUE(journal.empty()) << "the load waits for the next frame";
  Frames(1);
  EXPECT_EQ(world.SceneIndex(), 1);
  ASSERT_NE(found, nullptr) << "creation may look up objects later in the file";
  EXPECT_EQ(journal, (std::vector<std::string>{"First:create", "Later:create", "First:first", "Later:first",
                                               "First:frame", "Later:frame"}));
}

TEST_F(WorldTest, SceneLoadTakesEffectNextFrameAndCodeAfterTheRequestRuns) {
  int builds = 0;
  world.SetSceneBuilder([&](World& w, int) {
    ++builds;
    return std::vector<Object*>{&Recorded("Root")};
  });
  struct Loader : Component {
    bool after = false;
    void OnFrame() override {
      GetWorld().LoadScene(1);
      after = true;
    }
  };
  Object& loaderObject = world.NewObject("Loader");
  auto& loader = loaderObject.Add<Loader>();
  // The first frame makes the request and runs on to `after = true` without a build; the second
  // swaps the scene. The loader is gone by then, so its flag is read in between and afterwards
  // only the handle is asked.
  Frames(1);
  EXPECT_TRUE(loader.after);
  EXPECT_EQ(builds, 0);
  auto handle = loaderObject.Handle();
  Frames(1);
  EXPECT_EQ(builds, 1);
  EXPECT_FALSE(handle) << "the old scene's objects are gone";
}

TEST_F(WorldTest, SurvivingObjectsKeepTheirRoutines) {
  world.SetSceneBuilder([&](World& w, int) { return std::vector<Object*>{}; });
  Object& keeper = world.NewObject("Keeper");
  auto& counter = keeper.Add<Counter>();
  world.MarkSurvivesLoads(keeper);
  // The count is 1 at the start, 3 after two frames and 5 after two more: the frame that loads the
  // empty scene resumes the routine once, like any other.
  counter.StartRoutine(counter.CountEveryFrame());
  Frames(2);
  world.LoadScene(0);
  Frames(2);
  EXPECT_EQ(counter.resumed, 5);
}

TEST_F(WorldTest, ZeroSecondWaitResumesInTheNextFrame) {
  Object& object = world.NewObject("Waiter");
  auto& counter = object.Add<Counter>();
  Frames(1);
  counter.StartRoutine(counter.WaitThenCount(WaitGameSeconds(0)));
  EXPECT_EQ(counter.resumed, 0);
  Frames(1);
  EXPECT_EQ(counter.resumed, 1);
}

TEST_F(WorldTest, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsFinish) {
  Object& object = world.NewObject("Waiter");
  auto& game = object.Add<Counter>();
  auto& real = object.Add<Counter>();
  game.StartRoutine(game.WaitThenCount(WaitGameSeconds(0.5f)));
  real.StartRoutine(real.WaitThenCount(WaitRealSeconds(0.5f)));
  // At scale 0 the 60 frames still add 1 s of real time, enough for the real wait, while the game
  // wait keeps its full length.
  world.clock.timeScale = 0;
  Frames(60);
  EXPECT_EQ(game.resumed, 0);
  EXPECT_EQ(real.resumed, 1);
  world.clock.timeScale = 1;
  Frames(29);
  EXPECT_EQ(game.resumed, 0);
  Frames(1);
  EXPECT_EQ(game.resumed, 1) << "30 frames of 1/60 s make 0.5 s of game time";
}

// Waits are kept by when they end, but what is due in one frame runs in the order it was started.
TEST_F(WorldTest, WhatIsDueInOneFrameRunsInStartOrderWhicheverWaitEndsFirst) {
  Object& object = world.NewObject("Waiter");
  std::vector<std::string> ran;
  // The captures live in `note`, not in the coroutine, so `note` has to outlast the routines made
  // from it. `what` is a copy because the caller's temporary string is gone before the routine
  // resumes.
  auto note = [&](std::string what, WaitAwaiter wait) -> Routine {
    co_await wait;
    ran.push_back(what);
  };
  object.StartRoutine(note("game 0.3", WaitGameSeconds(0.3f)));
  object.GetWorld().Invoke(
      object, [&] { ran.push_back("call 0.2"); }, 0.2f);
  object.StartRoutine(note("real 0.1", WaitRealSeconds(0.1f)));
  object.StartRoutine(note("frame", NextFrame()));
  object.StartRoutine(note("game 0.05", WaitGameSeconds(0.05f)));
  object.StartRoutine(note("game 5", WaitGameSeconds(5)));
  // One long frame makes four waits and the delayed call due together. By end time the order would
  // be frame, 0.05, 0.1, 0.2, 0.3; the expected list is the order of the calls above.
  world.Frame(0.31f);
  EXPECT_EQ(ran, (std::vector<std::string>{"game 0.3", "call 0.2", "real 0.1", "frame", "game 0.05"}));
  EXPECT_EQ(world.RoutineCount(), 1) << "the 5 s wait goes on";
  world.Destroy(object);
  Frames(1);
  EXPECT_EQ(world.RoutineCount(), 0) << "and ends with its object";
}

TEST_F(WorldTest, RoutineEndsWithTheObjectThatStartedItNotTheOneWhoseCodeItRuns) {
  Object& a = world.NewObject("A");
  Object& b = world.NewObject("B");
  auto& code = b.Add<Counter>();
  // `a` owns the routine, though its body belongs to a component of `b`. The count is 1 at the
  // start and 3 after two frames; the frames after Destroy(a) add nothing, even with `b` still
  // alive.
  a.StartRoutine(code.CountEveryFrame());
  Frames(2);
  world.Destroy(a);
  Frames(3);
  EXPECT_EQ(code.resumed, 3) << "the start, then one resume; destroyed at the end of the frame";
  EXPECT_EQ(world.RoutineCount(), 0);
}

TEST_F(WorldTest, DeactivationEndsOwnedRoutinesButNotDelayedCalls) {
  Object& parent = world.NewObject("Parent");
  Object& child = world.NewObject("Child", &parent);
  auto& counter = child.Add<Counter>();
  int called = 0;
  counter.StartRoutine(counter.CountEveryFrame());
  counter.Invoke([&] { ++called; }, 0.1f);
  // Off and on again with no frame between is enough to end the child's routine, which stays at 1.
  // The delayed call is kept: 0.1 s is about 6 frames, so it falls due within the ten.
  parent.SetActive(false);
  parent.SetActive(true);
  Frames(10);
  EXPECT_EQ(counter.resumed, 1);
  EXPECT_EQ(called, 1);
}

TEST_F(WorldTest, DestroyedHandleReportsGoneFromTheNextFrame) {
  Object& object = Recorded("Doomed");
  world.Adopt(object);
  auto handle = object.Handle();
  struct DestroyInFrame : Component {
    void OnFrame() override { GetWorld().Destroy(GetObject()); }
  };
  object.Add<DestroyInFrame>();
  Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(world.Find("Doomed"), nullptr);
}

TEST_F(WorldTest, DelayedDestroyCountsGameTime) {
  Object& object = world.NewObject("Later");
  auto handle = object.Handle();
  world.Destroy(object, 0.5f);
  world.clock.timeScale = 0;
  Frames(60);
  EXPECT_TRUE(handle);
  world.clock.timeScale = 1;
  Frames(30);
  EXPECT_FALSE(handle);
}

TEST_F(WorldTest, InstantiateCreatesAtOnceAndStartsNextFrame) {
  struct Tree : Template {
    std::vector<std::string>* journal;
    std::string name = "Tree";
    const std::string& Name() const override { return name; }
    // Returns the root of a tree that is built but not created; Instantiate places it and runs
    // OnCreate, parent first, before it returns. The objects keep the names given here, so the
    // journal says "Root", not "Tree".
    Object& Build(World& world) const override {
      Object& root = world.BuildObject("Root");
      root.Add<Recorder>().journal = journal;
      world.BuildObject("Leaf", &root).Add<Recorder>().journal = journal;
      return root;
    }
  } tree;
  tree.journal = &journal;
  Object& made = world.Instantiate(tree, {3, 4, 0});
  EXPECT_EQ(made.Position(), Vec3(3, 4, 0));
  EXPECT_EQ(journal, (std::vector<std::string>{"Root:create", "Leaf:create"}));
  Frames(1);
  EXPECT_EQ(journal.size(), 6u);
  EXPECT_EQ(journal[2], "Root:first");
}

TEST_F(WorldTest, InactiveObjectIsCreatedOnFirstActivationAndNotFound) {
  Object& object = Recorded("Hidden");
  // Switched off before Adopt, so joining the world runs no OnCreate. SetActive(true) later runs
  // it on the spot, without waiting for a frame.
  object.SetActive(false);
  world.Adopt(object);
  EXPECT_EQ(world.Find("Hidden"), nullptr);
  EXPECT_TRUE(journal.empty());
  object.SetActive(true);
  EXPECT_EQ(journal, std::vector<std::string>{"Hidden:create"});
  EXPECT_EQ(world.Find("Hidden"), &object);
}

// A change to what makes a component live, made between the world's setup and its first frame (`before`) or
// by an earlier component's OnFrame in the second of three frames (`during`), to the child object or its
// ticker; `frames` is how many OnFrame calls the ticker gets.
struct LivenessCase {
  const char* name;
  std::function<void(World&, Object&, Component&)> before, during;
  int frames;
};

// After a stop, a count of 1 means the ticker ran in frame 1 and already missed its turn in frame
// 2. A count of 3 means that going off and on within one call cost no turn. Where the ticker
// begins off and is turned on in frame 2, the 1 is frame 3.
TEST(LivenessTest, OnFrameFollowsEveryChangeOfLivenessAtOnce) {
  struct Ticker : Component {
    int* frames = nullptr;  // outside, as a destroyed ticker is gone when the count is read
    void OnFrame() override { ++*frames; }
  };
  struct Switch : Component {
    std::function<void()> change;
    int frames = 0;
    void OnFrame() override {
      // Equal to 2, not at least 2: a second call in frame 3 could use a child that is already
      // destroyed.
      if (++frames == 2) change();
    }
  };
  auto none = [](World&, Object&, Component&) {};
  auto disable = [](World&, Object&, Component& ticker) { ticker.SetEnabled(false); };
  auto deactivateParent = [](World&, Object& child, Component&) { child.Parent()->SetActive(false); };
  const LivenessCase cases[] = {
      {"disabled", none, disable, 1},
      {"disabled and enabled again", none,
       [](World&, Object&, Component& ticker) {
         ticker.SetEnabled(false);
         ticker.SetEnabled(true);
       },
       3},
      {"parent deactivated", none, deactivateParent, 1},
      {"parent deactivated and activated again", none,
       [](World&, Object& child, Component&) {
         child.Parent()->SetActive(false);
         child.Parent()->SetActive(true);
       },
       3},
      {"moved under an inactive object", none,
       [](World& world, Object& child, Component&) {
         Object& hidden = world.NewObject("Hidden");
         hidden.SetActive(false);
         child.SetParent(&hidden);
       },
       1},
      {"destroyed", none, [](World& world, Object& child, Component&) { world.Destroy(child); }, 1},
      {"parent activated: it starts in the next frame", deactivateParent,
       [](World&, Object& child, Component&) { child.Parent()->SetActive(true); }, 1},
      {"enabled: it starts in the next frame", disable,
       [](World&, Object&, Component& ticker) { ticker.SetEnabled(true); }, 1},
  };
  for (const LivenessCase& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    auto& change = world.NewObject("Switch").Add<Switch>();  // first, so its OnFrame runs before the ticker's
    Object& child = world.NewObject("Child", &world.NewObject("Parent"));
    auto& ticker = child.Add<Ticker>();
    int frames = 0;
    ticker.frames = &frames;
    change.change = [&] { c.during(world, child, ticker); };
    c.before(world, child, ticker);
    for (int i = 0; i < 3; ++i) world.Frame(kFrame);
    EXPECT_EQ(frames, c.frames);
  }
}

TEST_F(WorldTest, FindComponentByNameAsksOnlyTheFirstActiveObjectOfThatName) {
  auto& counter = world.NewObject("Counter").Add<Counter>();
  world.NewObject("Plain");
  // This second "Plain" does have a Counter. The lookup settles on one object by name and then
  // asks it for the component, so it does not go on to this one.
  world.NewObject("Plain").Add<Counter>();
  Object& hidden = world.NewObject("Hidden");
  hidden.Add<Counter>();
  hidden.SetActive(false);
  EXPECT_EQ(world.FindComponent<Counter>("Counter"), &counter);
  EXPECT_EQ(world.FindComponent<Counter>("Plain"), nullptr) << "the first \"Plain\" has no counter";
  EXPECT_EQ(world.FindComponent<Counter>("Hidden"), nullptr);
  EXPECT_EQ(world.FindComponent<Counter>("Missing"), nullptr);
}

TEST_F(WorldTest, PhysicsStepsFollowGameTime) {
  struct Stepper : Component {
    int steps = 0;
    void OnPhysicsStep() override { ++steps; }
  };
  auto& stepper = world.NewObject("Stepper").Add<Stepper>();
  Frames(60);
  EXPECT_EQ(stepper.steps, 60) << "one fixed step per frame of 1/60 s";
  world.clock.timeScale = 0;
  Frames(10);
  EXPECT_EQ(stepper.steps, 60);
}

TEST_F(WorldTest, PostedContinuationsRunInTheInputStepOfTheNextFrame) {
  struct InputStep : EngineSystem {
    std::vector<std::string>* journal;
    void OnInput(World&) override { journal->push_back("input"); }
  } input;
  input.journal = &journal;
  world.AddSystem(input);
  world.Adopt(Recorded("A"));
  // Post is called on another thread, but the continuation writes to the journal inside Frame, on
  // the test's own thread. The join makes sure it is queued before the frame starts.
  std::thread worker([&] { world.Post([&] { journal.push_back("continuation"); }); });
  worker.join();
  EXPECT_EQ(journal, (std::vector<std::string>{"A:create"})) << "nothing runs before a frame";
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"A:create", "input", "continuation", "A:first", "A:frame"}));
}

TEST_F(WorldTest, ContinuationsOfAGonePosterAreDropped) {
  int ran = 0;
  auto kept = std::make_unique<ContinuationPoster>(world.Continuations());
  auto gone = std::make_unique<ContinuationPoster>(world.Continuations());
  // The amounts tell the two apart: a sum of 1 means only the kept poster's call ran, 10 only the
  // other's, 11 both.
  kept->Post([&] { ran += 1; });
  gone->Post([&] { ran += 10; });
  gone.reset();
  Frames(1);
  EXPECT_EQ(ran, 1);
}

TEST(TransformTest, WorldPositionThroughScaledRotatedParent) {
  World world;
  Object& parent = world.NewObject("Parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalRotation(90);
  parent.SetLocalScale({2, 2, 1});
  Object& child = world.NewObject("Child", &parent);
  child.SetLocalPosition({1, 0, 0});
  // Scale comes first, then the turn, then the move: (1, 0) becomes (2, 0), then (0, 2), then (10,
  // 2).
  EXPECT_NEAR(child.Position().x, 10, 1e-5);
  EXPECT_NEAR(child.Position().y, 2, 1e-5);
  // Setting a world position has to undo the parent's transform. The local position becomes (0,
  // 5), which doubles to (0, 10), turns to (-10, 0) and lands on the origin.
  child.SetPosition({0, 0, 0});
  EXPECT_NEAR(child.Position().x, 0, 1e-5);
  // The step is 1 in world units along the child's turned x axis; the parent's scale of 2 does not
  // stretch it.
  child.Translate({1, 0, 0});
  EXPECT_NEAR(child.Position().y, 1, 1e-5) << "own axes are rotated by 90 degrees";
  EXPECT_EQ(parent.Child("Child"), &child);
}

// World values are kept between questions; every change along the chain must show in the next answer.
TEST(TransformTest, WorldValuesFollowEveryChangeAlongTheChain) {
  World world;
  Object& top = world.NewObject("Top");
  Object& middle = world.NewObject("Middle", &top);
  Object& leaf = world.NewObject("Leaf", &middle);
  leaf.SetLocalPosition({1, 0, 0});
  EXPECT_EQ(leaf.Position(), Vec3(1, 0, 0));

  // The leaf is asked before each change, so there is a kept value that could go stale. Its x is 5
  // + 1 = 6, then 5 + 2 * 1 = 7 with the scale; the turn then makes the offset (2, 0) into (0, 2),
  // giving (5, 2).
  top.SetLocalPosition({5, top.LocalPosition().y, top.LocalPosition().z});
  EXPECT_EQ(leaf.Position(), Vec3(6, 0, 0)) << "a grandparent's move";
  middle.SetLocalScale({2, 2, 1});
  EXPECT_EQ(leaf.Position(), Vec3(7, 0, 0)) << "a parent's scale";
  EXPECT_EQ(leaf.LossyScale(), Vec3(2, 2, 1));
  top.SetLocalRotation(90);
  EXPECT_NEAR(leaf.Position().x, 5, 1e-5) << "a grandparent's turn";
  EXPECT_NEAR(leaf.Position().y, 2, 1e-5);
  EXPECT_EQ(leaf.Rotation(), 90);

  Object& other = world.NewObject("Other");
  other.SetLocalPosition({-3, 0, 0});
  // With false the local values stay and the world values change: -3 + 1 = -2.
  leaf.SetParent(&other, false);
  EXPECT_EQ(leaf.Position(), Vec3(-2, 0, 0)) << "a new parent";
  EXPECT_EQ(leaf.Rotation(), 0);
  leaf.SetParent(nullptr, false);
  EXPECT_EQ(leaf.Position(), Vec3(1, 0, 0)) << "no parent";
  // 0.0f == -0.0f, so a setter that skipped equal values would lose this change. The leaf must
  // have no parent here: 0.0f + -0.0f is +0.0f, so adding a parent's position would drop the sign.
  leaf.SetLocalPosition({leaf.LocalPosition().x, leaf.LocalPosition().y, -0.0f});
  EXPECT_TRUE(std::signbit(leaf.Position().z)) << "even the sign of a zero";
}

// Questions and changes in any order, anywhere along the chains: each answer is bit for bit what an object
// derived afresh from the same local values gives, however much of its chain was asked about since.
TEST(TransformTest, KeptWorldValuesMatchAFreshDerivation) {
  World world;
  std::vector<Object*> objects;
  for (int i = 0; i < 6; ++i) objects.push_back(&world.NewObject("Object" + std::to_string(i)));
  // The chain of `object` rebuilt in a world of its own: its world values are derived once, top down.
  auto fresh = [](const Object& object) {
    // Holds the copies only while the lambda runs; the transform is returned by value and so
    // outlasts this world.
    World other;
    std::vector<const Object*> chain;
    // Inserting at the front puts the root first, so each copy's parent exists when the copy is
    // made.
    for (const Object* at = &object; at; at = at->Parent()) chain.insert(chain.begin(), at);
    Object* parent = nullptr;
    for (const Object* at : chain) {
      Object& copy = other.NewObject(at->name, parent);
      copy.SetLocalPosition(at->LocalPosition());
      copy.SetLocalScale(at->LocalScale());
      copy.SetLocalRotation(at->LocalRotation());
      parent = &copy;
    }
    return parent->Transform();
  };
  Random random(11);
  for (int step = 0; step < 2000; ++step) {
    SCOPED_TRACE(step);
    const int index = random.Range(0, int(objects.size()));
    Object& object = *objects[std::size_t(index)];
    const float a = random.Range(-5.0f, 5.0f), b = random.Range(-5.0f, 5.0f);
    switch (random.Range(0, 6)) {
      case 0:
        object.SetLocalPosition({a, b, random.Range(0, 2) == 0 ? 0.0f : -0.0f});
        break;
      case 1:
        object.SetLocalScale({a, b, 1});
        break;
      case 2:
        object.SetLocalRotation(random.Range(0, 2) == 0 ? 0.0f : a * 30);
        break;
      // Object 0 stays without a parent. Another object gets an earlier one in two of three draws
      // and is otherwise detached.
      case 3:
        // Only an earlier object may become the parent, so no chain closes on itself.
        object.SetParent(
            index > 0 && random.Range(0, 3) > 0 ? objects[std::size_t(random.Range(0, index))] : nullptr,
            random.Range(0, 2) == 0);
        break;
      case 4:
        object.Translate({a, b, 0});
        break;
      default: {
        const Object::WorldTransform& kept = object.Transform();
        const Object::WorldTransform expected = fresh(object);
        EXPECT_TRUE(SameBits(kept.position, expected.position));
        EXPECT_TRUE(SameBits(kept.scale, expected.scale));
        EXPECT_TRUE(SameBits(kept.rotation, expected.rotation));
      }
    }
  }
}

// Whole numbers exclude the upper end, so Range(3, 6) gives 3, 4 or 5, while floats may reach it.
TEST(RandomTest, RangesAndDeterminism) {
  Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const int n = a.Range(3, 6);
    EXPECT_GE(n, 3);
    EXPECT_LT(n, 6);
    EXPECT_EQ(n, b.Range(3, 6));
    const float f = a.Range(3.0f, 6.0f);
    EXPECT_GE(f, 3.0f);
    EXPECT_LE(f, 6.0f);
    // The result is not needed, but without this draw `b` would fall one behind `a` and their
    // integers would no longer match.
    b.Range(3.0f, 6.0f);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace cp
