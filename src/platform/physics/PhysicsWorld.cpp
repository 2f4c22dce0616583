/*
 * Keeps a Box2D world in step with the scene's components. A physics step copies object poses and
 * settings into the bodies, brings fixtures up to date, advances Box2D, writes the poses back and
 * then runs the triggers. Solid contacts go through Box2D fixtures, while triggers and overlap
 * queries go through TriggerContacts. Colliders and bodies are tied to their records by slot
 * indices, which stay fixed while registered and are reused afterwards.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerContacts.h"

namespace cp {
namespace {

// A fixture is rebuilt only when its shape changed by more than float noise: a collider on a child of a
// moving body is recomputed through world space every step.
constexpr float kShapeTolerance = 1e-4f;
// Floor for a dynamic body's mass: zero or a negative mass becomes 0.0001, where Box2D's
// SetMassData would take it as 1.
constexpr float kMinMass = 1e-4f;
// Static colliders this far from every moving body's shapes need not follow their transform in the solver
// yet; moving a static fixture costs a broad-phase reinsert every step.
constexpr float kReachMargin = 1.0f;

float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}
float Degrees(float radians) {
  return radians * 180.0f / std::numbers::pi_v<float>;
}

bool Near(float a, float b) {
  return std::abs(a - b) <= kShapeTolerance;
}
// Angles are compared as plain numbers, so two that differ by a full turn count as different,
// which costs a rebuild but gives the same shape.
bool SameShape(const ColliderGeometry& a, const ColliderGeometry& b) {
  return a.kind == b.kind && Near(a.center.x, b.center.x) && Near(a.center.y, b.center.y) &&
         Near(a.angle, b.angle) && Near(a.half.x, b.half.x) && Near(a.half.y, b.half.y) &&
         Near(a.radius, b.radius);
}

bool ObjectLive(const Object& object) {
  return object.ActiveInHierarchy() && !object.Destroying();
}

// Solid contacts between fixtures follow the layer matrix.
class LayerFilter : public b2ContactFilter {
 public:
  // Keeps a reference to the matrix, so later changes to it are seen without replacing the filter.
  explicit LayerFilter(const LayerMatrix& layers) : layers(layers) {}
  // Takes the place of Box2D's default test, so category bits, mask bits and groups have no say.
  // Both fixtures must carry a Collider pointer in their user data, which SyncFixture sets.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const auto* colliderA = reinterpret_cast<const Collider*>(a->GetUserData().pointer);
    const auto* colliderB = reinterpret_cast<const Collider*>(b->GetUserData().pointer);
    return layers.Pairs(colliderA->GetObject().layer, colliderB->GetObject().layer);
  }

 private:
  const LayerMatrix& layers;
};

// Gives the index of a slot, the last freed one first: after freeing 2 and then 5, the next call
// gives 5. A new slot may move the whole vector, so references taken before the call are no longer
// good. A reused slot is not cleared here; the callers overwrite it.
template <class Slot>
int Allocate(std::vector<Slot>& slots, std::vector<int>& free) {
  if (free.empty()) {
    slots.emplace_back();
    return int(slots.size()) - 1;
  }
  const int index = free.back();
  free.pop_back();
  return index;
}

}  // namespace

// Member order matters: filter is declared before b2 and so outlives the Box2D world that holds
// its address.
struct PhysicsWorld::Impl {
  explicit Impl(World& world) : world(world), filter(layers) { b2.SetContactFilter(&filter); }

  World& world;
  LayerMatrix layers;
  LayerFilter filter;
  b2World b2{b2Vec2(0, -9.81f)};
  std::vector<ColliderSlot> colliders;
  std::vector<int> freeColliders;
  std::vector<BodySlot> bodies;
  std::vector<int> freeBodies;
  TriggerContacts triggers;
  // Not reused, unlike slot indices, so it keeps the order of creation.
  std::uint64_t nextSerial = 0;
  // Set when the matrix changes, because Box2D does not ask the filter again about existing
  // contacts by itself.
  bool refilter = false;
  b2AABB reach{};  // around every moving body's shapes, this step
  bool anyReach = false;
  std::vector<int> overlapped;  // reused by the overlap queries
  // Which body each collider belongs to changes only with the hierarchy, the bodies or the colliders.
  std::uint64_t attachmentsVersion = 0;
  // Differs from the initial attachmentsVersion of 0, so the first step resolves the attachments.
  std::uint64_t attachedAtHierarchy = ~0ull, attachedAt = ~0ull;

  template <class Visit>
  void VisitOverlaps(Vec2 center, float radius, std::uint32_t layerMask, bool includeTriggers, Visit visit);

  void SyncBodiesIn();
  void AttachColliders();
  bool Accepts(const Collider& collider, std::uint32_t layerMask, bool includeTriggers) const;
  void SyncCollidersIn(float step);
  void MeasureReach(float step);
  bool WithinReach(const ColliderGeometry& geometry) const;
  void SyncBodiesOut();
  void ApplyType(BodySlot& slot);
  void ApplyMass(BodySlot& slot);
  void SyncFixture(ColliderSlot& slot);
  b2Body& StaticBodyAt(ColliderSlot& slot, const ColliderGeometry& world);
  void DropFixture(ColliderSlot& slot);
  void DropStaticBody(ColliderSlot& slot);
};

// ---- Bodies --------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::SyncBodiesIn() {
  for (BodySlot& slot : bodies) {
    if (!slot.body) continue;
    RigidBody& body = *slot.body;
    Object& object = body.GetObject();
    const bool live = ObjectLive(object);
    // Disabling takes the body and its fixtures out of the simulation. Its other settings wait
    // until the object is live again.
    if (slot.b2->IsEnabled() != live) slot.b2->SetEnabled(live);
    if (!live) continue;
    ApplyType(slot);
    slot.b2->SetGravityScale(body.gravityScale);
    if (slot.b2->IsFixedRotation() != body.freezeRotation) {
      slot.b2->SetFixedRotation(body.freezeRotation);
      // SetFixedRotation makes Box2D recompute the mass from the fixtures, so the component's mass
      // has to be applied again.
      slot.massDirty = true;
    }
    // Code moved the object since the last step: the body follows.
    const Vec2 position = object.Position().XY();
    const float rotation = object.Rotation();
    // An exact comparison works because SyncBodiesOut stores the pose as read back from the
    // object, so rounding on the way out does not look like a move.
    if (position == slot.lastPosition && rotation == slot.lastRotation) continue;
    // A teleport: the velocity is kept, and nothing between the old place and the new one is hit.
    slot.b2->SetTransform(b2Vec2(position.x, position.y), Radians(rotation));
    slot.lastPosition = position;
    slot.lastRotation = rotation;
  }
}

void PhysicsWorld::Impl::ApplyType(BodySlot& slot) {
  const b2BodyType wanted = slot.body->isKinematic ? b2_kinematicBody : b2_dynamicBody;
  // Leaving here matters for a body that is already kinematic: the code below would stop it on
  // every step.
  if (slot.b2->GetType() == wanted) return;
  slot.b2->SetType(wanted);
  if (wanted == b2_kinematicBody) {
    // No force or contact slows a kinematic body, so it would otherwise coast on with the speed it
    // had as a dynamic one.
    slot.b2->SetLinearVelocity(b2Vec2(0, 0));
    slot.b2->SetAngularVelocity(0);
  }
  slot.massDirty = true;
}

// Box2D derives mass from fixture areas; a body here has the mass its component names, whatever its shapes.
void PhysicsWorld::Impl::ApplyMass(BodySlot& slot) {
  if (!slot.massDirty && slot.appliedMass == slot.body->mass) return;
  slot.massDirty = false;
  // Noted even for a kinematic body, whose mass has no effect; ApplyType marks the mass dirty when
  // the body turns dynamic again.
  slot.appliedMass = slot.body->mass;
  if (slot.b2->GetType() != b2_dynamicBody) return;
  // Starts from the mass that the fixtures give at density 1, so that an earlier override is not
  // scaled a second time.
  slot.b2->ResetMassData();
  b2MassData data;
  slot.b2->GetMassData(&data);
  const float mass = std::max(slot.body->mass, kMinMass);
  if (data.mass > 0) {
    // Scales the rotational inertia with the mass and leaves the centre where the shapes put it. A
    // 2 by 1 box has mass 2 at density 1, so a component mass of 6 triples the inertia.
    data.I *= mass / data.mass;
  } else {
    // No fixture gave any mass, as when all the body's colliders are triggers: the mass sits at
    // the body's origin, and with no inertia torque does not turn it.
    data.center.SetZero();
    data.I = 0;
  }
  data.mass = mass;
  slot.b2->SetMassData(&data);
}

void PhysicsWorld::Impl::SyncBodiesOut() {
  for (BodySlot& slot : bodies) {
    if (!slot.body || !slot.b2->IsEnabled()) continue;
    Object& object = slot.body->GetObject();
    const b2Vec2 position = slot.b2->GetPosition();
    // Box2D has no depth, so the object keeps its own z.
    object.SetPosition(Vec3(position.x, position.y, object.Position().z));
    if (!slot.body->freezeRotation) {
      // Box2D's angle is a world angle: a body at 90 degrees under a parent at 30 gets a local
      // rotation of 60.
      const float parentRotation = object.Parent() ? object.Parent()->Rotation() : 0;
      object.SetLocalRotation(Degrees(slot.b2->GetAngle()) - parentRotation);
    }
    // Read back after both writes, so that SyncBodiesIn compares with what the object reports and
    // not with Box2D's numbers.
    const Object::WorldTransform& now = object.Transform();
    slot.lastPosition = now.position.XY();
    slot.lastRotation = now.rotation;
  }
}

// ---- Colliders -----------------------------------------------------------------------------------------

void PhysicsWorld::Impl::AttachColliders() {
  if (attachedAtHierarchy == world.HierarchyVersion() && attachedAt == attachmentsVersion) return;
  attachedAtHierarchy = world.HierarchyVersion();
  attachedAt = attachmentsVersion;
  for (ColliderSlot& slot : colliders) {
    if (!slot.collider) continue;
    RigidBody* body = slot.collider->AttachedRigidBody();
    if (body && body->slot < 0) body = nullptr;  // not simulated: treat the collider as static
    slot.body = body;
    slot.bodyOwner = body ? &body->GetObject() : nullptr;
  }
}

void PhysicsWorld::Impl::SyncCollidersIn(float step) {
  // Has to come first, as slot.body decides below between a body's fixture and a static one.
  AttachColliders();
  for (ColliderSlot& slot : colliders) {
    if (!slot.collider) continue;
    RigidBody* body = slot.body;
    const bool live = slot.live = ColliderLive(*slot.collider);
    // A collider that is not live keeps its old geometry; the static pass below skips it because
    // geometryHolds is false.
    if (live) slot.geometry = WorldGeometry(*slot.collider);
    slot.geometryHolds = live && !body;
    // A collider that has gained a body gives up its static one, which would otherwise stay solid
    // at the old place.
    if (body) DropStaticBody(slot);
    if (!live || slot.collider->isTrigger)
      DropFixture(slot);
    else if (body)
      SyncFixture(slot);
  }
  // Static fixtures last, once the moving bodies' shapes are known.
  MeasureReach(step);
  for (ColliderSlot& slot : colliders)
    if (slot.geometryHolds && !slot.collider->isTrigger) SyncFixture(slot);
  // Cleared after both passes, so that moving and static fixtures alike have been filtered again.
  refilter = false;
  // Mass comes last because creating or destroying a fixture above makes Box2D recompute it.
  for (BodySlot& slot : bodies)
    if (slot.body) ApplyMass(slot);
}

void PhysicsWorld::Impl::MeasureReach(float step) {
  anyReach = false;
  for (const BodySlot& slot : bodies) {
    // A disabled body has no broad-phase proxies, so its fixtures have no box to ask for.
    if (!slot.body || !slot.b2->IsEnabled()) continue;
    // Twice the distance covered at the current speed, plus the fixed margin: 10 units a second
    // with a step of 0.02 gives 1.4.
    const float margin = kReachMargin + 2 * step * slot.b2->GetLinearVelocity().Length();
    for (const b2Fixture* fixture = slot.b2->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      // Boxes and circles have a single child, so child 0 is the whole fixture.
      b2AABB box = fixture->GetAABB(0);
      box.lowerBound -= b2Vec2(margin, margin);
      box.upperBound += b2Vec2(margin, margin);
      if (anyReach) {
        // One box covers all moving shapes. Bodies far apart make it large, which costs some
        // needless moves of static fixtures but misses none in between.
        reach.Combine(box);
      } else {
        reach = box;
        anyReach = true;
      }
    }
  }
}

bool PhysicsWorld::Impl::WithinReach(const ColliderGeometry& geometry) const {
  if (!anyReach) return false;
  // The half diagonal covers the box at whatever angle it stands: half extents of 3 and 4 give 5.
  const float extent = geometry.kind == ColliderKind::Box ? geometry.half.Length() : geometry.radius;
  b2AABB box;
  box.lowerBound = geometry.center - b2Vec2(extent, extent);
  box.upperBound = geometry.center + b2Vec2(extent, extent);
  return b2TestOverlap(box, reach);
}

void PhysicsWorld::Impl::SyncFixture(ColliderSlot& slot) {
  const ColliderGeometry& world = slot.geometry;
  b2Body* target;
  ColliderGeometry local;
  int targetSlot = -1;
  if (slot.body) {
    targetSlot = slot.body->slot;
    target = bodies[targetSlot].b2;
    // Relies on SyncBodiesIn having placed the body already; an old pose would put the shape in
    // the wrong spot on it.
    local = InFrame(world, target->GetTransform());
  } else {
    target = &StaticBodyAt(slot, world);
    // The static body carries the place and the angle, so moving the collider leaves this geometry
    // unchanged and a change of size or kind is what rebuilds the fixture.
    local = Centred(world);
  }
  // The stored geometry dates from the fixture's creation, so small changes add up: with three of
  // 0.00004 the third passes the tolerance of 0.0001 and causes a rebuild.
  if (slot.fixture && (slot.fixtureBody != target || !SameShape(slot.fixtureGeometry, local)))
    DropFixture(slot);
  const int layer = slot.collider->GetObject().layer;
  if (slot.fixture) {
    // The filter reads the layer from the object, but Box2D asks it again about an existing
    // contact only after Refilter.
    if (slot.fixtureLayer != layer || refilter) slot.fixture->Refilter();
    slot.fixtureLayer = layer;
    return;
  }
  ShapeStore store;
  b2FixtureDef def;
  // A local store is enough, as CreateFixture copies the shape.
  def.shape = &RemakeShape(local, store, false);
  // Gives the shape a mass by its area, from which ApplyMass takes the centre and the inertia
  // before scaling to the component's mass.
  def.density = 1;
  // LayerFilter turns this back into the collider.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(slot.collider);
  slot.fixture = target->CreateFixture(&def);
  slot.fixtureBody = target;
  slot.fixtureBodySlot = targetSlot;
  slot.fixtureGeometry = local;
  slot.fixtureLayer = layer;
  // Adding a fixture with density replaces the mass applied earlier.
  if (targetSlot >= 0) bodies[targetSlot].massDirty = true;
}

// A static collider has a body of its own, placed where its object puts it once a moving body could reach
// either its old place or its new one.
b2Body& PhysicsWorld::Impl::StaticBodyAt(ColliderSlot& slot, const ColliderGeometry& world) {
  const b2Transform pose = PoseOf(world);
  if (!slot.staticBody) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = pose.p;
    def.angle = world.angle;
    slot.staticBody = b2.CreateBody(&def);
    slot.staticPose = pose;
    return *slot.staticBody;
  }
  // Compared exactly, so even a tiny move counts; the reach test below decides whether the body
  // follows now.
  const bool moved =
      !(pose.p == slot.staticPose.p) || pose.q.s != slot.staticPose.q.s || pose.q.c != slot.staticPose.q.c;
  if (!moved) return *slot.staticBody;
  // The present size at the old place; WithinReach ignores the angle, so that need not be put
  // back.
  ColliderGeometry old = world;
  old.center = slot.staticPose.p;
  if (WithinReach(world) || WithinReach(old)) {
    slot.staticBody->SetTransform(pose.p, world.angle);
    // Updated only when the body really moves. A collider left behind therefore still counts as
    // moved on the next step and catches up once a moving body comes near.
    slot.staticPose = pose;
  }
  return *slot.staticBody;
}

void PhysicsWorld::Impl::DropFixture(ColliderSlot& slot) {
  if (!slot.fixture) return;
  slot.fixtureBody->DestroyFixture(slot.fixture);
  // Destroying a fixture makes Box2D recompute the body's mass. Static bodies have no slot and
  // need no mass.
  if (slot.fixtureBodySlot >= 0) bodies[slot.fixtureBodySlot].massDirty = true;
  slot.fixture = nullptr;
  slot.fixtureBody = nullptr;
  slot.fixtureBodySlot = -1;
}

void PhysicsWorld::Impl::DropStaticBody(ColliderSlot& slot) {
  if (!slot.staticBody) return;
  // Destroying the body takes its fixture along, so the pointers must not outlive it. A fixture on
  // another body is left alone.
  if (slot.fixtureBody == slot.staticBody) {
    slot.fixture = nullptr;
    slot.fixtureBody = nullptr;
  }
  b2.DestroyBody(slot.staticBody);
  slot.staticBody = nullptr;
}

// ---- PhysicsWorld --------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : impl(std::make_unique<Impl>(world)) {
  // The system entry gets the world its physics steps; the service entry is how a collider finds
  // it in OnCreate.
  world.AddSystem(*this);
  world.Provide(*this);
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive this world. With the pointer cleared, a collider's destructor does not
  // call back into it.
  for (ColliderSlot& slot : impl->colliders)
    if (slot.collider) {
      slot.collider->physics = nullptr;
      slot.collider->slot = -1;
    }
  for (BodySlot& slot : impl->bodies)
    if (slot.body) {
      slot.body->physics = nullptr;
      slot.body->slot = -1;
    }
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
  impl->b2.SetGravity(b2Vec2(gravity.x, gravity.y));
}

Vec2 PhysicsWorld::Gravity() const {
  const b2Vec2 gravity = impl->b2.GetGravity();
  return {gravity.x, gravity.y};
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
  impl->layers.Set(layerA, layerB, collide);
  // Fixtures already in contact are filtered again in the next step.
  impl->refilter = true;
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
  return impl->layers.Pairs(layerA, layerB);
}

void PhysicsWorld::OnPhysicsStep(World&, float step) {
  // The order is fixed: fixtures are placed in the frames of bodies that must already have their
  // new poses, and triggers run once the objects have their poses from the solver.
  impl->SyncBodiesIn();
  impl->SyncCollidersIn(step);
  impl->b2.Step(step, kVelocityIterations, kPositionIterations);
  impl->SyncBodiesOut();
  impl->triggers.Step(impl->colliders, impl->layers);
}

// Calls `visit` with each live collider on `layerMask` that overlaps the circle, in creation order, until
// it returns false.
template <class Visit>
void PhysicsWorld::Impl::VisitOverlaps(Vec2 center, float radius, std::uint32_t layerMask,
                                       bool includeTriggers, Visit visit) {
  b2CircleShape circle;
  // A negative radius is taken as 0, which asks about a single point.
  circle.m_radius = std::max(radius, 0.0f);
  const b2Transform pose(b2Vec2(center.x, center.y), b2Rot(0));
  triggers.Overlapping(colliders, circle, pose, overlapped);
  // The list is shared by the queries, so a visitor must not start another one that refills it.
  // The visitors below just record what they are given.
  for (int index : overlapped) {
    Collider& collider = *colliders[index].collider;
    if (Accepts(collider, layerMask, includeTriggers) && !visit(collider)) return;
  }
}

bool PhysicsWorld::Impl::Accepts(const Collider& collider, std::uint32_t layerMask,
                                 bool includeTriggers) const {
  // A layer outside 0 to 31 has no bit, so such a collider is refused even by a mask of all ones.
  // The walk up the parents in ColliderLive comes last, after the cheaper tests.
  return (LayerBit(collider.GetObject().layer) & layerMask) && (includeTriggers || !collider.isTrigger) &&
         ColliderLive(collider);
}

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask,
                                                      bool includeTriggers) const {
  std::vector<Collider*> found;
  impl->VisitOverlaps(center, radius, layerMask, includeTriggers, [&](Collider& collider) {
    found.push_back(&collider);
    return true;
  });
  return found;
}

Collider* PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask,
                                      bool includeTriggers) const {
  // Takes the first match in creation order, which need not be the nearest one.
  Collider* first = nullptr;
  impl->VisitOverlaps(center, radius, layerMask, includeTriggers, [&](Collider& collider) {
    first = &collider;
    return false;
  });
  return first;
}

bool PhysicsWorld::OverlapsCircle(Vec2 center, float radius, std::uint32_t layerMask,
                                  bool includeTriggers) const {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.0f);
  const b2Transform pose(b2Vec2(center.x, center.y), b2Rot(0));
  // Hands the filter to the search and asks just for a yes or no, so no list of colliders is built
  // here.
  return impl->triggers.AnyOverlapping(impl->colliders, circle, pose, [&](const Collider& collider) {
    return impl->Accepts(collider, layerMask, includeTriggers);
  });
}

// ---- Registration --------------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
  const int index = Allocate(impl->colliders, impl->freeColliders);
  ColliderSlot& slot = impl->colliders[index];
  // A reused slot starts afresh, with no fixture or trigger state from its last owner.
  slot = ColliderSlot{};
  slot.collider = &collider;
  slot.serial = impl->nextSerial++;
  // Makes the next step look for the collider's body; until then it has no fixture.
  ++impl->attachmentsVersion;
  collider.physics = this;
  collider.slot = index;
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool notify) {
  const int index = collider.slot;
  // Comes first, while the slot still describes the collider, as notifying may run game code.
  impl->triggers.Remove(impl->colliders, index, notify);
  // The callbacks above may have added colliders: look the slot up again.
  ColliderSlot& slot = impl->colliders[index];
  impl->DropFixture(slot);
  impl->DropStaticBody(slot);
  slot = ColliderSlot{};
  // Freed last: a collider added by a callback above cannot be given this index while it is being
  // cleared.
  impl->freeColliders.push_back(index);
  collider.physics = nullptr;
  collider.slot = -1;
}

void PhysicsWorld::AddBody(RigidBody& body) {
  const int index = Allocate(impl->bodies, impl->freeBodies);
  BodySlot& slot = impl->bodies[index];
  slot = BodySlot{};
  slot.body = &body;
  const Object& object = body.GetObject();
  // The same pose goes into the body definition, so the first step sees no move unless code makes
  // one.
  slot.lastPosition = object.Position().XY();
  slot.lastRotation = object.Rotation();
  b2BodyDef def;
  def.type = body.isKinematic ? b2_kinematicBody : b2_dynamicBody;
  def.position.Set(slot.lastPosition.x, slot.lastPosition.y);
  def.angle = Radians(slot.lastRotation);
  def.linearVelocity.Set(body.pendingVelocity.x, body.pendingVelocity.y);
  def.gravityScale = body.gravityScale;
  def.fixedRotation = body.freezeRotation;
  // Static ground moves by transform without waking anything: bodies must never sleep on it.
  def.allowSleep = false;
  slot.b2 = impl->b2.CreateBody(&def);
  body.physics = this;
  body.slot = index;
  // Colliders registered earlier as static now look again and move over to this body in the next
  // step.
  ++impl->attachmentsVersion;
}

void PhysicsWorld::RemoveBody(RigidBody& body) {
  const int index = body.slot;
  b2Body* b2 = impl->bodies[index].b2;
  // Box2D destroys the body's fixtures with it.
  for (ColliderSlot& slot : impl->colliders) {
    // Cleared before the body goes, or DropFixture would later destroy a fixture that no longer
    // exists.
    if (slot.fixtureBody == b2) {
      slot.fixture = nullptr;
      slot.fixtureBody = nullptr;
      slot.fixtureBodySlot = -1;
    }
    if (slot.body == &body) {
      slot.body = nullptr;
      slot.bodyOwner = nullptr;
    }
  }
  impl->b2.DestroyBody(b2);
  impl->bodies[index] = BodySlot{};
  // The next step gives these colliders a body further up the hierarchy, or makes them static if
  // there is none.
  ++impl->attachmentsVersion;
  impl->freeBodies.push_back(index);
  body.physics = nullptr;
  body.slot = -1;
}

Vec2 PhysicsWorld::BodyVelocity(const RigidBody& body) const {
  // The body must be registered: an unregistered one has slot -1, which is no valid index. The
  // same holds for the two methods below.
  const b2Vec2 velocity = impl->bodies[body.slot].b2->GetLinearVelocity();
  return {velocity.x, velocity.y};
}

void PhysicsWorld::SetBodyVelocity(RigidBody& body, Vec2 velocity) {
  impl->bodies[body.slot].b2->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void PhysicsWorld::ApplyBodyType(RigidBody& body) {
  // Applies the component's isKinematic at once instead of at the start of the next step.
  impl->ApplyType(impl->bodies[body.slot]);
}

}  // namespace cp
