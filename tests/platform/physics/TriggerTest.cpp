/*
 * Builds small scenes, changes a collider's place, shape, layer or state, runs a frame and
 * compares the contact log with exact strings, so the order of callbacks is tested along with
 * their presence. Taking the log empties it, so each check sees only what happened since the one
 * before. The last two tests generate many placements instead and use Box2D's own overlap
 * functions as the reference, both for contacts and for circle queries.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "PhysicsTestWorld.h"

namespace cp::testing {
namespace {

using Log = std::vector<std::string>;

class TriggerTest : public PhysicsTestWorld, public ::testing::Test {};

// Each trigger kind, met by a kinematic probe that code moves through it.
struct KindCase {
  const char* name;
  std::function<Collider&(PhysicsTestWorld&, Object&)> make;
  // The suffix that the probe's log line must carry for this trigger.
  const char* kind;
};

TEST_F(TriggerTest, EachTriggerKindReportsBeginAndEndWithItsExactKind) {
  const KindCase cases[] = {
      {"box",
       [](PhysicsTestWorld& w, Object& o) -> Collider& {
         return w.Box(o, {1, 1}, true);
       },
       "(box)"},
      {"circle", [](PhysicsTestWorld& w, Object& o) -> Collider& { return w.Circle(o, 0.5f, true); },
       "(circle)"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world, apart from the fixture's, so no contact carries over to the
    // next.
    PhysicsTestWorld w;
    Object& trigger = w.Thing("Zone", {0, 0});
    c.make(w, trigger);
    Object& probe = w.Thing("Probe", {5, 0});
    w.Body(probe, true);
    w.Circle(probe, 0.25f);
    w.Frames(2);
    EXPECT_EQ(w.TakeLog(), Log{});

    // The probe's rim reaches left to 0.6 - 0.25 = 0.35, while both trigger shapes extend to 0.5.
    probe.SetLocalPosition({0.6f, probe.LocalPosition().y,
                            probe.LocalPosition().z});  // inside the box's edge and the circle's rim
    w.Frames(1);
    // Each side logs the kind of the other: the zone sees a circle in both cases, and only the
    // probe's line varies.
    EXPECT_EQ(w.TakeLog(), (Log{"Zone+Probe(circle)", std::string("Probe+Zone") + c.kind}));
    w.Frames(3);
    EXPECT_EQ(w.TakeLog(), Log{}) << "a lasting contact begins once";

    probe.SetLocalPosition({5, probe.LocalPosition().y, probe.LocalPosition().z});
    w.Frames(1);
    EXPECT_EQ(w.TakeLog(), (Log{"Zone-Probe(circle)", std::string("Probe-Zone") + c.kind}));
  }
}

TEST_F(TriggerTest, BoxCornerClearOfACircleDoesNotTouchIt) {
  // Their bounding boxes overlap; the shapes do not.
  Object& zone = Thing("Zone", {0, 0});
  Circle(zone, 1, true);
  // The block's nearest corner is at (0.75, 0.75), about 1.06 from the centre of a circle of
  // radius 1.
  Object& block = Thing("Block", {1.25f, 1.25f});
  Box(block, {1, 1});
  Frames(2);
  EXPECT_EQ(TakeLog(), Log{});
  // Now the corner is at (0.5, 0.5), about 0.71 from the centre, so the shapes touch.
  block.SetLocalPosition({1.0f, 1.0f});
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"Zone+Block(box)", "Block+Zone(circle)"}));
}

TEST_F(TriggerTest, StaticColliderMovedByTransformMeetsAStaticTrigger) {
  Object& part = Thing("Part", {10, 0});
  // Neither the part nor the ground has a body, so the collider's place comes from the transforms
  // alone: 10 + 0 at first.
  Object& ground = Thing("Ground", {0, 0}, &part);
  Box(ground, {1, 1});
  Object& zone = Thing("Zone", {0, 0});
  Box(zone, {1, 1}, true);
  Frames(2);
  EXPECT_EQ(TakeLog(), Log{});
  // The level part scrolls: its child's collider follows.
  part.SetLocalPosition({0.5f, part.LocalPosition().y, part.LocalPosition().z});
  Frames(1);
  // The ground now spans 0 to 1 and the zone -0.5 to 0.5. The ground's line comes first because
  // its collider was made first.
  EXPECT_EQ(TakeLog(), (Log{"Ground+Zone(box)", "Zone+Ground(box)"}));
}

TEST_F(TriggerTest, CollidersOfOneObjectOrOneBodyIgnoreEachOther) {
  Object& cat = Thing("Cat", {0, 0});
  Body(cat, true);
  Box(cat, {1, 1});
  Circle(cat, 0.5f, true);
  // The tail has no body of its own and so belongs to the cat's. All three shapes overlap and two
  // are triggers, yet nothing may be logged.
  Object& tail = Thing("Tail", {0.2f, 0}, &cat);
  Box(tail, {1, 1}, true);
  Frames(3);
  EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(TriggerTest, CallbacksReachTheBodysObjectToo) {
  Object& cat = Thing("Cat", {5, 0});
  Body(cat, true);
  Object& feet = Thing("Feet", {0, 0}, &cat);
  Box(feet, {1, 1});
  Object& zone = Thing("Zone", {0, 0});
  Box(zone, {1, 1}, true);
  Frames(1);
  cat.SetLocalPosition({0, cat.LocalPosition().y, cat.LocalPosition().z});
  Frames(1);
  // The collider's own object is told first, then the object holding its body. The zone is told
  // once and is given the feet, because the other side of a contact is a collider and not a body.
  EXPECT_EQ(TakeLog(), (Log{"Feet+Zone(box)", "Cat+Zone(box)", "Zone+Feet(box)"}));
}

// Which body a collider belongs to is kept between steps; a body added above it later, or a move under
// another object, must still reach the right object's components.
TEST_F(TriggerTest, ACollidersBodyFollowsTheHierarchy) {
  Object& zone = Thing("Zone", {0, 0});
  Box(zone, {1, 1}, true);
  Object& cat = Thing("Cat", {5, 0});
  Object& feet = Thing("Feet", {0, 0}, &cat);
  Box(feet, {1, 1});
  Frames(1);
  Body(cat, true);  // the feet now belong to the cat's body
  cat.SetLocalPosition({0, cat.LocalPosition().y, cat.LocalPosition().z});
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"Zone+Feet(box)", "Feet+Zone(box)", "Cat+Zone(box)"}));

  Object& dog = Thing("Dog", {0, 0});
  Body(dog, true);
  // Cat and dog both stand at the origin, so the feet stay in place when they change parent and
  // the contact neither ends nor begins again.
  feet.SetParent(&dog);
  Frames(1);
  EXPECT_EQ(TakeLog(), Log{}) << "the contact goes on";
  feet.SetLocalPosition({5, feet.LocalPosition().y, feet.LocalPosition().z});
  Frames(1);
  // The contact began under the cat, but its end goes to the body that owns the feet now.
  EXPECT_EQ(TakeLog(), (Log{"Zone-Feet(box)", "Feet-Zone(box)", "Dog-Zone(box)"})) << "now the dog's";
}

TEST_F(TriggerTest, ShapeChangeAndLossyScaleApplyOnTheNextStep) {
  Object& zone = Thing("Zone", {0, 0});
  BoxCollider& box = Box(zone, {1, 1}, true);
  Object& rock = Thing("Rock", {1.4f, 0});
  Circle(rock, 0.2f);
  Frames(2);
  EXPECT_EQ(TakeLog(), Log{});
  box.size = {2, 1};  // reaches 1.0; the rock's rim is at 1.2
  Frames(1);
  EXPECT_EQ(TakeLog(), Log{});
  // The right edge moves to 1.0 + 0.3 = 1.3, past the rock's rim at 1.2.
  box.offset = {0.3f, 0};
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"Zone+Rock(circle)", "Rock+Zone(box)"}));

  box.offset = {};
  box.size = {1, 1};
  Frames(1);
  // The box is back to an edge at 0.5 and lets go of the rock. Those end lines are thrown away so
  // that the next check sees only the effect of the scale.
  TakeLog();
  zone.SetLocalScale({2.5f, 1, 1});  // 1 x 2.5 reaches 1.25
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"Zone+Rock(circle)", "Rock+Zone(box)"}));
}

TEST_F(TriggerTest, TriggersMeetOnlyOnLayersThatPair) {
  physics.SetLayersCollide(3, 4, false);
  Object& zone = Thing("Zone", {0, 0});
  zone.layer = 3;
  Box(zone, {1, 1}, true);
  Object& rock = Thing("Rock", {0, 0});
  rock.layer = 4;
  Box(rock, {1, 1});
  Frames(2);
  EXPECT_EQ(TakeLog(), Log{});
  // Only the pair 3 and 4 was switched off, so layer 5 still meets layer 3. The new layer takes
  // effect on the next step without any further call.
  rock.layer = 5;
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"Zone+Rock(box)", "Rock+Zone(box)"}));
}

// Ways a collider leaves a contact; the side that stays is told, the side that leaves is not.
struct LeaveCase {
  const char* name;
  std::function<void(World&, Object&)> leave;
  bool endsAtOnce;  // a destroy ends its contacts when it takes effect, at the end of the frame
};

TEST_F(TriggerTest, ColliderThatLeavesEndsItsContactsForTheSurvivor) {
  const LeaveCase cases[] = {
      {"disable", [](World&, Object& o) { o.Get<Collider>()->SetEnabled(false); }, false},
      {"deactivate", [](World&, Object& o) { o.SetActive(false); }, false},
      {"destroy", [](World& w, Object& o) { w.Destroy(o); }, true},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsTestWorld w;
    Object& bomb = w.Thing("Bomb", {0, 0});
    w.Box(bomb, {1, 1}, true);
    Object& cat = w.Thing("Cat", {0, 0});
    w.Box(cat, {1, 1});
    w.Frames(1);
    ASSERT_EQ(w.TakeLog().size(), 2u);

    c.leave(w.world, bomb);
    w.world.Frame(0);  // no physics step in this frame
    // A frame of zero length still carries out a pending destroy, while a disabled or deactivated
    // collider is only noticed by the next physics step.
    if (c.endsAtOnce) {
      EXPECT_EQ(w.TakeLog(), Log{"Cat-Bomb(box)"});
    } else {
      EXPECT_EQ(w.TakeLog(), Log{}) << "nothing before the next step";
      w.Frames(1);
      EXPECT_EQ(w.TakeLog(), Log{"Cat-Bomb(box)"});
    }
    // The contact has to be forgotten once its end is told, or the survivor would hear of it again
    // here.
    w.Frames(2);
    EXPECT_EQ(w.TakeLog(), Log{});
  }
}

TEST_F(TriggerTest, ReenabledColliderBeginsAgain) {
  Object& zone = Thing("Zone", {0, 0});
  BoxCollider& box = Box(zone, {1, 1}, true);
  Object& rock = Thing("Rock", {0, 0});
  Box(rock, {1, 1});
  Frames(1);
  TakeLog();
  box.SetEnabled(false);
  Frames(1);
  EXPECT_EQ(TakeLog(), Log{"Rock-Zone(box)"});
  box.SetEnabled(true);
  Frames(1);
  // Nothing has moved, but switching off dropped the contact, so both sides get a fresh begin.
  EXPECT_EQ(TakeLog(), (Log{"Zone+Rock(box)", "Rock+Zone(box)"}));
}

// A cat that switches off the hazard it touches, so that the hazard harms one cat only.
struct Victim : Component {
  int* deaths = nullptr;
  void OnTriggerBegin(Collider& other) override {
    if (other.GetObject().tag != "Bomb") return;
    // This happens in the middle of dispatch and has to hold back the begins still waiting in the
    // same step; otherwise the second cat would count a death too.
    other.SetEnabled(false);
    ++*deaths;
  }
};

TEST_F(TriggerTest, OneBombTouchedByTwoCatsInOneStepHarmsOnlyTheFirst) {
  int deaths = 0;
  Object& bomb = Thing("Bomb", {5, 0});
  bomb.tag = "Bomb";
  Box(bomb, {1, 1}, true);
  for (const char* name : {"Cat1", "Cat2"}) {
    // The digit in the name sets the place: Cat1 gives 0 and Cat2 gives 1 * 0.3 = 0.3.
    Object& cat = Thing(name, {float(name[3] - '1') * 0.3f, 0});
    cat.layer = 8;
    Body(cat).gravityScale = 0;
    Box(cat, {1, 1});
    cat.Add<Victim>().deaths = &deaths;
  }
  // The cats overlap, so without this they would push each other apart before the bomb arrives.
  physics.SetLayersCollide(8, 8, false);
  Frames(1);
  // The bomb spans -0.35 to 0.65, which overlaps Cat1 at -0.5 to 0.5 and Cat2 at -0.2 to 0.8.
  bomb.SetLocalPosition({0.15f, bomb.LocalPosition().y, bomb.LocalPosition().z});  // touches both at once
  Frames(1);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(TakeLog(), (Log{"Bomb+Cat1(box)", "Cat1+Bomb(box)"}));
  // The switched-off bomb ends its one contact; the second cat never began one, so it ends none.
  Frames(2);
  EXPECT_EQ(TakeLog(), Log{"Cat1-Bomb(box)"});
  EXPECT_EQ(deaths, 1);
}

TEST_F(TriggerTest, HazardThatSwitchesItselfOffStillReachesTheCatOfThatContact) {
  struct SelfDisabling : Component {
    // The drone is told before the cat, so its collider is already off when the cat's turn comes.
    // A contact whose dispatch has begun is still told to both sides, unlike one that is waiting
    // behind it.
    void OnTriggerBegin(Collider&) override { GetObject().Get<Collider>()->SetEnabled(false); }
  };
  Object& drone = Thing("Drone", {0, 0});
  Box(drone, {1, 1}, true);
  drone.Add<SelfDisabling>();
  Object& cat = Thing("Cat", {0, 0});
  Box(cat, {1, 1});
  Frames(1);
  EXPECT_EQ(TakeLog(), (Log{"Drone+Cat(box)", "Cat+Drone(box)"}));
}

TEST_F(TriggerTest, DispatchFollowsCreationOrder) {
  Object& a = Thing("A", {0, 0});
  Box(a, {1, 1}, true);
  Object& b = Thing("B", {0, 0});
  Box(b, {1, 1}, true);
  Object& c = Thing("C", {0, 0});
  Circle(c, 0.5f);
  Frames(1);
  // Pairs are ordered by their earlier collider, then by the later one, and within a pair the
  // earlier collider is told first.
  EXPECT_EQ(TakeLog(), (Log{"A+B(box)", "B+A(box)", "A+C(circle)", "C+A(box)", "B+C(circle)", "C+B(box)"}));
}

TEST_F(TriggerTest, OverlapCircleHonoursLayerMaskAndTriggerChoice) {
  Object& ground = Thing("Ground", {0, -0.5f});
  ground.layer = 6;
  Box(ground, {4, 1});
  Object& water = Thing("Water", {0.5f, 0});
  water.layer = 7;
  Circle(water, 0.5f, true);
  // Shares the ground's layer but starts at x = 2.5, so it is distance and not the mask that keeps
  // it out of the results.
  Object& far = Thing("Far", {3, 0});
  far.layer = 6;
  Box(far, {1, 1});
  Frames(1);

  // The query circle reaches down to -0.1, below the ground's top at 0. The water's centre is
  // about 0.51 away, within the radii's sum of 0.7.
  auto names = [&](std::uint32_t mask, bool triggers) {
    std::vector<std::string> found;
    for (Collider* collider : physics.OverlapCircleAll({0, 0.1f}, 0.2f, mask, triggers))
      found.push_back(collider->GetObject().name);
    return found;
  };
  EXPECT_EQ(names(LayerBit(6), true), Log{"Ground"});
  EXPECT_EQ(names(LayerBit(7), true), Log{"Water"});
  EXPECT_EQ(names(LayerBit(6) | LayerBit(7), true), (Log{"Ground", "Water"}));
  EXPECT_EQ(names(LayerBit(6) | LayerBit(7), false), Log{"Ground"});
  EXPECT_EQ(names(LayerBit(5), true), Log{});
  // Called without a trigger argument, the query still finds the water, so triggers are included
  // by default.
  EXPECT_EQ(physics.OverlapCircle({0, 0.1f}, 0.2f, LayerBit(7)), water.Get<Collider>());

  // The yes-or-no query answers what the full one finds.
  for (std::uint32_t mask : {LayerBit(5), LayerBit(6), LayerBit(7), LayerBit(6) | LayerBit(7)})
    for (bool triggers : {false, true})
      EXPECT_EQ(physics.OverlapsCircle({0, 0.1f}, 0.2f, mask, triggers), !names(mask, triggers).empty())
          << "mask " << mask << ", triggers " << triggers;
  // The circle's lowest point is at 1.8, well above the top of Far at 0.5.
  EXPECT_FALSE(physics.OverlapsCircle({3, 2}, 0.2f, ~0u)) << "near a collider but not on it";

  // No frame runs before the queries below, so they have to notice the change by themselves.
  ground.Get<Collider>()->SetEnabled(false);
  EXPECT_EQ(names(LayerBit(6), true), Log{}) << "a switched-off collider is not found";
  EXPECT_FALSE(physics.OverlapsCircle({0, 0.1f}, 0.2f, LayerBit(6)));
}

// A course of boxes and circles of every width, wide ground among narrow pickups, in no particular order:
// each pair with a trigger in it begins, and each circle query finds a collider, exactly when Box2D's own
// test says the two touch, however many boxes lie between their left edges.
TEST(TriggerPairsTest, PairsAndQueriesFindExactlyWhatTouches) {
  struct Piece {
    std::string name;
    b2Vec2 at;
    float width, height;  // a circle's width is its diameter
    bool circle, trigger;
  };
  // The reference answer. Box2D's shape test also accepts a tiny gap as touching, so the exact
  // bounds, taken without any margin, have to overlap as well.
  auto touch = [](const b2Shape& a, const b2Transform& poseA, const b2Shape& b, const b2Transform& poseB) {
    b2AABB boundsA, boundsB;
    a.ComputeAABB(&boundsA, poseA, 0);
    b.ComputeAABB(&boundsB, poseB, 0);
    return b2TestOverlap(boundsA, boundsB) && b2TestOverlap(&a, 0, &b, 0, poseA, poseB);
  };
  // A fixed seed makes every run produce the same courses, so a failure can be repeated.
  Random random(3);
  for (int course = 0; course < 20; ++course) {
    SCOPED_TRACE(course);
    std::vector<Piece> pieces;
    for (int i = 0; i < 24; ++i) {
      const float widths[] = {0.3f, 0.8f, 1.5f, 6, 14};
      const bool circle = random.Range(0, 4) == 0;
      // The index relies on the integer Range leaving out its upper bound, since widths has five
      // entries, 0 to 4.
      const float width = circle ? random.Range(0.2f, 1.2f) : widths[random.Range(0, 5)];
      pieces.push_back({"P" + std::to_string(i),
                        b2Vec2(random.Range(-10.0f, 30.0f), random.Range(-1.0f, 1.0f)), width,
                        circle ? width : random.Range(0.2f, 1.5f), circle, random.Range(0, 2) == 0});
    }
    PhysicsTestWorld w;
    // Holds one pair for each piece at the same index; only the half that matches the piece's
    // circle flag is filled in and read.
    std::vector<std::pair<b2PolygonShape, b2CircleShape>> shapes(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Piece& piece = pieces[i];
      Object& object = w.Thing(piece.name, {piece.at.x, piece.at.y});
      if (piece.circle) {
        w.Circle(object, piece.width / 2, piece.trigger);
        shapes[i].second.m_radius = piece.width / 2;
      } else {
        w.Box(object, {piece.width, piece.height}, piece.trigger);
        // SetAsBox takes half extents, whereas the collider's size is the full width and height.
        shapes[i].first.SetAsBox(piece.width / 2, piece.height / 2);
        shapes[i].first.m_radius = 0;  // colliders are exact: no polygon skin
      }
    }
    w.Frames(1);
    auto shape = [&](std::size_t i) -> const b2Shape& {
      // The cast brings both arms to the common base, since a circle and a polygon shape have no
      // other type in common.
      return pieces[i].circle ? static_cast<const b2Shape&>(shapes[i].second) : shapes[i].first;
    };
    auto pose = [&](std::size_t i) { return b2Transform(pieces[i].at, b2Rot(0)); };
    Log expected;
    // Each pair is visited both ways round, because the log holds one line for each side of a
    // contact.
    for (std::size_t i = 0; i < pieces.size(); ++i)
      for (std::size_t j = 0; j < pieces.size(); ++j)
        if (i != j && (pieces[i].trigger || pieces[j].trigger) && touch(shape(i), pose(i), shape(j), pose(j)))
          expected.push_back(pieces[i].name + "+" + pieces[j].name +
                             (pieces[j].circle ? "(circle)" : "(box)"));
    Log found = w.TakeLog();
    // Only the set of contacts matters here, so both lists are sorted; the order of dispatch has a
    // test of its own.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);

    for (int query = 0; query < 16; ++query) {
      b2CircleShape circle;
      circle.m_radius = random.Range(0.05f, 1.0f);
      const b2Transform at(b2Vec2(random.Range(-12.0f, 32.0f), random.Range(-1.5f, 1.5f)), b2Rot(0));
      SCOPED_TRACE(::testing::Message()
                   << "query at " << at.p.x << ", " << at.p.y << " r " << circle.m_radius);
      Log touched, reported;
      for (std::size_t i = 0; i < pieces.size(); ++i)
        if (touch(circle, at, shape(i), pose(i))) touched.push_back(pieces[i].name);
      for (Collider* collider : w.physics.OverlapCircleAll({at.p.x, at.p.y}, circle.m_radius, ~0u, true))
        reported.push_back(collider->GetObject().name);
      // Compared without sorting: touched follows the order of creation, so the query has to
      // return its colliders in that order too.
      EXPECT_EQ(reported, touched);
      EXPECT_EQ(w.physics.OverlapsCircle({at.p.x, at.p.y}, circle.m_radius, ~0u, true), !touched.empty());
    }
  }
}

// Plain overlaps are settled from the shapes' bounds alone. Deep inside, at the edge and just clear of it,
// near the origin and far along the course, a contact begins exactly when Box2D's own test says the shapes
// touch.
TEST(TriggerEdgeTest, ContactsBeginExactlyWhenBox2DSaysTheShapesTouch) {
  struct Shape {
    bool circle;
    float size;  // a box's side or a circle's radius
    // Distance from the centre to the edge along an axis: 0.5 for a box of side 1 and also for a
    // circle of radius 0.5.
    float Reach() const { return circle ? size : size / 2; }
  };
  struct Placed {
    b2PolygonShape box;
    b2CircleShape circle;
    b2Transform pose;
    // The vertex count tells the kinds apart: it stays zero for a circle, and SetAsBox makes it
    // four.
    const b2Shape& Made() const { return box.m_count ? static_cast<const b2Shape&>(box) : circle; }
  };
  auto place = [](Shape shape, b2Vec2 at) {
    Placed placed;
    placed.box.m_count = 0;
    if (shape.circle) {
      placed.circle.m_radius = shape.size;
    } else {
      placed.box.SetAsBox(shape.size / 2, shape.size / 2);
      placed.box.m_radius = 0;  // colliders are exact: no polygon skin
    }
    placed.pose.Set(at, 0);
    return placed;
  };
  auto box2dTouch = [](const Placed& a, const Placed& b) {
    b2AABB boundsA, boundsB;
    a.Made().ComputeAABB(&boundsA, a.pose, 0);
    b.Made().ComputeAABB(&boundsB, b.pose, 0);
    return b2TestOverlap(boundsA, boundsB) && b2TestOverlap(&a.Made(), 0, &b.Made(), 0, a.pose, b.pose);
  };
  // Covers box with box, circle with box, box with circle and circle with circle.
  const std::pair<Shape, Shape> pairs[] = {{{false, 1}, {false, 0.5f}},
                                           {{true, 0.5f}, {false, 1}},
                                           {{false, 1}, {true, 0.25f}},
                                           {{true, 0.5f}, {true, 0.3f}}};
  // Negative values are the depth of an overlap and positive ones a clearance, both along an axis.
  const float gaps[] = {-0.3f, -1e-2f, -1e-3f, -1e-4f, -1e-5f, -1e-6f, 0, 1e-6f, 1e-5f, 1e-4f, 1e-3f, 1e-2f};
  int touching = 0, apart = 0;
  for (float origin : {0.0f, -3.0f, 137.25f})
    for (const auto& [shapeA, shapeB] : pairs)
      for (float gap : gaps)
        for (float rise : {0.0f, 0.35f, shapeA.Reach() + shapeB.Reach() + gap}) {
          const b2Vec2 atA(origin, 0.5f);
          // With boxes of side 1 and 0.5 and a gap of -0.01, B stands 0.5 + 0.25 - 0.01 = 0.74 to
          // the right of A. The last rise uses the same distance upwards, which brings the shapes
          // together corner to corner.
          const b2Vec2 atB(origin + shapeA.Reach() + shapeB.Reach() + gap, 0.5f + rise);
          SCOPED_TRACE(::testing::Message() << "A at " << atA.x << ", B at " << atB.x << ", " << atB.y);
          PhysicsTestWorld w;
          Object& a = w.Thing("A", {atA.x, atA.y});
          Object& b = w.Thing("B", {atB.x, atB.y});
          // Only A is a trigger, which is enough for the pair to be reported.
          for (auto [object, shape, trigger] : {std::tuple{&a, shapeA, true}, std::tuple{&b, shapeB, false}})
            if (shape.circle)
              w.Circle(*object, shape.size, trigger);
            else
              w.Box(*object, {shape.size, shape.size}, trigger);
          a.layer = 3;  // so that a query finds only A
          w.Frames(1);
          // The answer comes from the rounded positions and not from the sign of the gap: near 137
          // neighbouring floats are about 0.000015 apart, so a gap of 0.000001 can vanish.
          const bool expected = box2dTouch(place(shapeA, atA), place(shapeB, atB));
          EXPECT_EQ(!w.TakeLog().empty(), expected);
          if (shapeB.circle) {
            // The overlap queries (the ground check) answer the same for a circle in B's place.
            const Vec2 center(atB.x, atB.y);
            EXPECT_EQ(w.physics.OverlapsCircle(center, shapeB.size, LayerBit(3), true), expected);
            EXPECT_EQ(w.physics.OverlapCircleAll(center, shapeB.size, LayerBit(3), true).size(),
                      expected ? 1u : 0u);
          }
          // The conditional yields the counter itself, so the increment changes touching or apart
          // directly.
          ++(expected ? touching : apart);
        }
  // The loops make 3 * 4 * 12 * 3 = 432 placements. Asking for over 100 of each outcome keeps the
  // test from passing on cases that all fall on one side.
  EXPECT_GT(touching, 100);
  EXPECT_GT(apart, 100);
}

}  // namespace
}  // namespace cp::testing
