#include "platform/core/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace cp {
namespace {

// Clock values are sums of frame deltas; allow for their rounding when comparing against a wait's end.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

World::World() = default;

World::~World() {
  for (auto& entry : scheduled)
    if (entry.routine) entry.routine.destroy();
  scheduled.clear();
  // Children first, so that no object outlives the parent pointer it holds.
  while (!objects.empty()) objects.pop_back();
}

std::size_t World::NextServiceId() {
  static std::size_t next = 0;
  return next++;
}

void World::MissingService(const char* name) {
  std::fprintf(stderr, "catpack: no service of type %s was provided to the world\n", name);
  std::abort();
}

// ---- Objects -------------------------------------------------------------------------------------------

Object& World::BuildObject(std::string name, Object* parent) {
  objects.push_back(std::make_unique<Object>(*this, std::move(name)));
  Object& object = *objects.back();
  object.creationOrder = nextCreationOrder++;
  if (parent) object.SetParent(parent, false);
  return object;
}

Object& World::NewObject(std::string name, Object* parent) {
  Object& object = BuildObject(std::move(name), parent);
  if (!parent || parent->adopted) Adopt(object);
  return object;
}

void World::CollectTree(Object& object, std::vector<Object*>& out) {
  out.push_back(&object);
  for (auto* child : object.children) CollectTree(*child, out);
}

void World::Adopt(Object& root) {
  Adopt(std::vector<Object*>{&root});
}

void World::Adopt(const std::vector<Object*>& roots) {
  std::vector<Object*> tree;
  for (auto* root : roots) CollectTree(*root, tree);
  // Every object is findable before any creation runs, so creation may look up later objects by name.
  for (auto* object : tree) {
    object->adopted = true;
    const bool parentActive = object->parent ? object->parent->activeInHierarchy : true;
    object->activeInHierarchy = parentActive && object->activeSelf;
  }
  for (auto* object : tree)
    if (object->activeInHierarchy) Activated(*object);
}

Object& World::Instantiate(const Template& source, Vec3 position) {
  Object& root = source.Build(*this);
  root.localPosition = position;
  root.localRotation = 0;
  Adopt(root);
  return root;
}

void World::Activated(Object& object) {
  object.RunCreation();
  for (auto& component : object.components)
    if (component->created && object.activeInHierarchy) component->OnActivated();
}

void World::Deactivated(Object& object) {
  CancelOwnedBy(object, false);
  for (auto& component : object.components)
    if (component->created) component->OnDeactivated();
}

void World::Created(Component& component) {
  firstFrameQueue.push_back(&component);
  const unsigned callbacks = component.type->callbacks;
  if (callbacks & kOnFrame) frameList.push_back(&component);
  if (callbacks & kOnPhysicsStep) physicsList.push_back(&component);
  if (callbacks & kOnAppPause) pauseList.push_back(&component);
}

void World::Destroy(Object& object) {
  if (object.destroying) return;
  object.destroying = true;
  destroyQueue.push_back(&object);
}

void World::Destroy(Object& object, float gameSeconds) {
  Scheduled entry{
      Scheduled::Kind::Destroy, &object, {}, {}, {Wait::Kind::GameSeconds, gameSeconds, kPending}};
  ResolveWait(entry.wait);
  scheduled.push_back(std::move(entry));
}

void World::DestroyAll() {
  for (auto& object : objects)
    if (!object->parent) Destroy(*object);
  ApplyDestroys();
}

Object* World::Find(std::string_view name) const {
  for (auto& object : objects)
    if (object->activeInHierarchy && object->name == name) return object.get();
  return nullptr;
}

void World::MarkSurvivesLoads(Object& object) {
  Object* root = &object;
  while (root->parent) root = root->parent;
  root->survivesLoads = true;
}

void World::SetAppPaused(bool paused) {
  for (std::size_t i = 0; i < pauseList.size(); ++i)
    if (Component* component = pauseList[i]; component && component->IsLive()) component->OnAppPause(paused);
}

// ---- Routines ------------------------------------------------------------------------------------------

void World::ResolveWait(Wait& wait) const {
  if (wait.fromFrame != kPending) return;
  wait.fromFrame = clock.frame;
  if (wait.kind == Wait::Kind::GameSeconds) wait.until += clock.gameTime;
  if (wait.kind == Wait::Kind::RealSeconds) wait.until += clock.realTime;
}

bool World::WaitOver(const Wait& wait) const {
  if (clock.frame <= wait.fromFrame) return false;
  switch (wait.kind) {
    case Wait::Kind::Frame:
      return true;
    case Wait::Kind::GameSeconds:
      return clock.gameTime + kTimeTolerance >= wait.until;
    case Wait::Kind::RealSeconds:
      return clock.realTime + kTimeTolerance >= wait.until;
  }
  return false;
}

void World::StartRoutine(Object& owner, Routine routine) {
  if (owner.destroying || !owner.activeInHierarchy) return;  // an inactive object cannot run routines
  scheduled.push_back({Scheduled::Kind::Routine, &owner, routine.Release(), {}, {}});
  Resume(scheduled.size() - 1);
}

void World::Invoke(Object& owner, std::function<void()> call, float gameSeconds) {
  Scheduled entry{
      Scheduled::Kind::Call, &owner, {}, std::move(call), {Wait::Kind::GameSeconds, gameSeconds, kPending}};
  ResolveWait(entry.wait);
  scheduled.push_back(std::move(entry));
}

void World::Resume(std::size_t index) {
  Routine::Handle handle = scheduled[index].routine;
  handle.resume();
  // The vector may have grown while the routine ran: look the entry up again.
  Scheduled& entry = scheduled[index];
  if (handle.done())
    entry.cancelled = true;
  else
    entry.wait = handle.promise().wait, ResolveWait(entry.wait);
}

void World::CancelOwnedBy(const Object& object, bool includingCalls) {
  for (auto& entry : scheduled) {
    if (entry.owner != &object || entry.cancelled) continue;
    if (entry.kind == Scheduled::Kind::Routine || includingCalls) entry.cancelled = true;
  }
}

int World::RoutineCount() const {
  return int(std::count_if(scheduled.begin(), scheduled.end(), [](const Scheduled& e) {
    return e.kind == Scheduled::Kind::Routine && !e.cancelled;
  }));
}

void World::RunScheduled() {
  const std::size_t count = scheduled.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (scheduled[i].cancelled || !WaitOver(scheduled[i].wait)) continue;
    switch (scheduled[i].kind) {
      case Scheduled::Kind::Routine:
        if (!scheduled[i].owner->destroying) Resume(i);
        break;
      case Scheduled::Kind::Call: {
        scheduled[i].cancelled = true;
        auto call = std::move(scheduled[i].call);
        if (!scheduled[i].owner->destroying) call();
        break;
      }
      case Scheduled::Kind::Destroy:
        scheduled[i].cancelled = true;
        Destroy(*scheduled[i].owner);
        break;
    }
  }
  SweepScheduled();
}

void World::SweepScheduled() {
  std::erase_if(scheduled, [](Scheduled& entry) {
    if (!entry.cancelled) return false;
    if (entry.routine) entry.routine.destroy();
    return true;
  });
}

// ---- The frame -----------------------------------------------------------------------------------------

void World::Frame(float realSeconds) {
  LoadPendingScene();                                   // 1
  clock.Advance(realSeconds);                           // 2
  for (auto* system : systems) system->OnInput(*this);  // 3
  continuations.Drain();
  RunFirstFrames();                                        // 4
  RunPhysics();                                            // 5
  RunFrameCallbacks();                                     // 6
  RunScheduled();                                          // 7
  for (auto* system : systems) system->OnAnimate(*this);   // 8
  ApplyDestroys();                                         // 9
  for (auto* system : systems) system->OnFrameEnd(*this);  // 10
}

void World::LoadPendingScene() {
  if (pendingScene < 0) return;
  const int index = std::exchange(pendingScene, -1);
  for (auto& object : objects)
    if (!object->parent && !object->survivesLoads) Destroy(*object);
  ApplyDestroys();
  sceneIndex = index;
  if (sceneBuilder) Adopt(sceneBuilder(*this, index));
  for (auto* system : systems) system->OnSceneLoaded(*this, index);
}

void World::RunFirstFrames() {
  // Components that are not live yet stay queued until they are.
  const std::size_t count = firstFrameQueue.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = firstFrameQueue[i];
    if (!component || !component->IsLive()) continue;
    firstFrameQueue[i] = nullptr;
    component->started = true;
    component->OnFirstFrame();
  }
  std::erase(firstFrameQueue, nullptr);
}

void World::RunPhysics() {
  physicsTime += clock.delta;
  while (physicsTime + kTimeTolerance >= Clock::kPhysicsStep) {
    physicsTime -= Clock::kPhysicsStep;
    for (std::size_t i = 0; i < physicsList.size(); ++i)
      if (Component* c = physicsList[i]; c && c->started && c->IsLive()) c->OnPhysicsStep();
    for (auto* system : systems) system->OnPhysicsStep(*this, Clock::kPhysicsStep);
  }
}

void World::RunFrameCallbacks() {
  const std::size_t count = frameList.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = frameList[i]; c && c->started && c->IsLive()) c->OnFrame();
}

void World::ApplyDestroys() {
  if (destroyQueue.empty()) return;
  // Destroys requested by the callbacks below are handled in the same pass.
  for (std::size_t i = 0; i < destroyQueue.size(); ++i) DestroyNow(*destroyQueue[i]);
  destroyQueue.clear();

  auto gone = [](Component* c) { return c == nullptr || !c->object->lifetime->alive; };
  std::erase_if(firstFrameQueue, gone);
  std::erase_if(frameList, gone);
  std::erase_if(physicsList, gone);
  std::erase_if(pauseList, gone);
  SweepScheduled();
  std::erase_if(objects, [](const std::unique_ptr<Object>& object) { return !object->lifetime->alive; });
}

void World::DestroyNow(Object& root) {
  if (!root.lifetime->alive) return;
  std::vector<Object*> tree;
  CollectTree(root, tree);
  if (root.parent) std::erase(root.parent->children, &root);
  root.parent = nullptr;
  for (auto* object : tree) {
    object->destroying = true;
    CancelOwnedBy(*object, true);
    for (auto& entry : scheduled)
      if (entry.kind == Scheduled::Kind::Destroy && entry.owner == object) entry.cancelled = true;
    for (auto& component : object->components) {
      if (!component->created) continue;
      if (object->activeInHierarchy) component->OnDeactivated();
      component->OnDestroyed();
    }
    object->activeInHierarchy = false;
    object->lifetime->alive = false;
  }
}

}  // namespace cp
