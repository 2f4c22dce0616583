/*
 * Drives objects from building through adoption, creation and first frame to destruction, and runs
 * the frame steps in a fixed order. Created puts components on lists of raw pointers, which the
 * steps walk and ApplyDestroys prunes before it frees the objects. Routines, delayed calls and
 * delayed destroys share the slots of `scheduled`; the queues hold slot numbers with tickets, so a
 * cancelled or renewed wait is recognised as stale when it comes up. Cancelling and destroying
 * first only mark, and the memory goes later, because callbacks and coroutines may still be
 * running on it.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace cp {
World::World() {
  for (auto* queue : {&everyFrame, &gameTimers, &realTimers, &due}) queue->reserve(kScheduleRoom);
  scheduled.reserve(kScheduleRoom);
  freeScheduled.reserve(kScheduleRoom);
  cancelledScheduled.reserve(kScheduleRoom);
}

World::~World() {
  // Destroying a suspended routine runs the destructors of its locals, so this is done while the
  // objects still exist.
  for (auto& entry : scheduled)
    if (entry.used && entry.routine) entry.routine.destroy();
  scheduled.clear();
  // Children first, so that no object outlives the parent pointer it holds.
  while (!objects.empty()) objects.pop_back();
}

// Ids count up from 0 in the order service types are first used, so they index `services`
// directly. The counter is shared by all worlds.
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
  // The vector holds pointers, so references to objects stay valid when it grows.
  objects.push_back(std::make_unique<Object>(*this, std::move(name)));
  Object& object = *objects.back();
  object.creationOrder = nextCreationOrder++;
  if (parent) object.SetParent(parent, false);
  return object;
}

Object& World::NewObject(std::string name, Object* parent) {
  Object& object = BuildObject(std::move(name), parent);
  // Below a parent that is not adopted yet, adoption is left to the parent's own Adopt, which
  // collects the whole tree.
  if (!parent || parent->adopted) Adopt(object);
  return object;
}

// Appends parents before their children, an order Adopt depends on when it derives the active
// state.
void World::CollectTree(Object& object, std::vector<Object*>& out) {
  out.push_back(&object);
  for (auto* child : object.children) CollectTree(*child, out);
}

// A buffer for one tree from those kept for reuse, one per nesting level: creation may adopt more objects.
class World::TreeBuffer {
 public:
  explicit TreeBuffer(World& world) : world(world) {
    // A new buffer is added only when nesting goes deeper than before; otherwise an earlier one is
    // cleared and keeps its capacity.
    if (world.treeDepth == world.trees.size()) world.trees.emplace_back();
    objects = &world.trees[world.treeDepth++];
    objects->clear();
  }
  ~TreeBuffer() { --world.treeDepth; }
  TreeBuffer(const TreeBuffer&) = delete;
  TreeBuffer& operator=(const TreeBuffer&) = delete;
  std::vector<Object*>& Objects() { return *objects; }

 private:
  World& world;
  std::vector<Object*>* objects;
};

void World::Adopt(Object& root) {
  Object* const roots[] = {&root};
  Adopt(roots);
}

void World::Adopt(const std::vector<Object*>& roots) {
  Adopt(std::span<Object* const>(roots));
}

// Works on a snapshot of the trees. Objects that creation callbacks add below them are not in it:
// NewObject adopts those itself, since their parent is already marked adopted.
void World::Adopt(std::span<Object* const> roots) {
  TreeBuffer buffer(*this);
  std::vector<Object*>& tree = buffer.Objects();
  for (auto* root : roots) CollectTree(*root, tree);
  // Every object is findable before any creation runs, so creation may look up later objects by name.
  for (auto* object : tree) {
    object->adopted = true;
    // The parent's state is already settled here because it comes earlier in `tree`. An active
    // child of an inactive parent therefore becomes inactive in the hierarchy.
    const bool parentActive = object->parent ? object->parent->activeInHierarchy : true;
    object->SetActiveInHierarchy(parentActive && object->activeSelf);
  }
  for (auto* object : tree)
    if (object->activeInHierarchy) Activated(*object);
}

Object& World::Instantiate(const Template& source, Vec3 position) {
  Object& root = source.Build(*this);
  // Placed before Adopt so that creation callbacks see the final position; systems hear of the
  // spawn only after creation has run.
  root.SetLocalPosition(position);
  root.SetLocalRotation(0);
  Adopt(root);
  for (auto* system : systems) system->OnSpawned(*this, root, source);
  return root;
}

void World::Activated(Object& object) {
  object.RunCreation();
  // The active state is read for each component: if one OnActivated deactivates the object, the
  // remaining components are not told it is active.
  for (auto& component : object.components)
    if (component->created && object.activeInHierarchy) component->OnActivated();
}

void World::Deactivated(Object& object) {
  // Only routines end here. Delayed calls and delayed destroys keep running down while the object
  // is inactive.
  CancelOwnedBy(object, false);
  for (auto& component : object.components)
    if (component->created) component->OnDeactivated();
}

void World::Created(Component& component) {
  firstFrameQueue.push_back(&component);
  firstFramesDue = true;
  const unsigned callbacks = component.type->callbacks;
  // The component joins these lists at once, but RunPhysics and RunFrameCallbacks skip it until
  // RunFirstFrames has set `started`.
  if (callbacks & kOnFrame) frameList.push_back(&component);
  if (callbacks & kOnPhysicsStep) physicsList.push_back(&component);
  if (callbacks & kOnAppPause) pauseList.push_back(&component);
}

void World::Destroy(Object& object) {
  // The flag keeps an object from being queued twice. The object itself stays intact until
  // ApplyDestroys.
  if (object.destroying) return;
  object.MarkDestroying();
  destroyQueue.push_back(&object);
}

void World::Destroy(Object& object, float gameSeconds) {
  Scheduled entry{
      Scheduled::Kind::Destroy, &object, {}, {}, {Wait::Kind::GameSeconds, gameSeconds, kPending}};
  // Turns the delay into a clock value: 2 seconds requested at game time 10 end at 12.
  // RunScheduled then calls the plain Destroy, and ApplyDestroys carries it out later in that same
  // frame.
  ResolveWait(entry.wait);
  Enqueue(Schedule(std::move(entry)));
}

void World::DestroyAll() {
  // Roots are enough, because DestroyNow takes the whole tree below each.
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
  // The mark goes on the root because LoadPendingScene tests only roots; the whole tree survives
  // with it.
  root->survivesLoads = true;
}

void World::SetAppPaused(bool paused) {
  // Indexing and re-reading the size keep the loop valid when a callback adds components and the
  // list grows.
  for (std::size_t i = 0; i < pauseList.size(); ++i)
    if (Component* component = pauseList[i]; component && component->IsLive()) component->OnAppPause(paused);
}

// ---- Routines ------------------------------------------------------------------------------------------

void World::ResolveWait(Wait& wait) const {
  // A wait that already holds clock values is left alone, so resolving it twice does not add the
  // time twice.
  if (wait.fromFrame != kPending) return;
  wait.fromFrame = clock.frame;
  if (wait.kind == Wait::Kind::GameSeconds) wait.until += clock.gameTime;
  if (wait.kind == Wait::Kind::RealSeconds) wait.until += clock.realTime;
}

bool World::WaitOver(const Wait& wait) const {
  // Even a wait of 0 seconds begun in frame 7 ends in frame 8 at the earliest, so a routine cannot
  // be resumed twice in one frame.
  if (clock.frame <= wait.fromFrame) return false;
  switch (wait.kind) {
    case Wait::Kind::Frame:
      return true;
    case Wait::Kind::GameSeconds:
      return clock.gameTime + Clock::kTolerance >= wait.until;
    case Wait::Kind::RealSeconds:
      return clock.realTime + Clock::kTolerance >= wait.until;
  }
  return false;
}

// Returns a slot number, not a reference, because `scheduled` may move when it grows. `order` is
// given once per entry, whereas Enqueue gives a new ticket for each wait. The owner must not be
// null: its count lets CancelOwnedBy skip the scan when nothing is scheduled.
int World::Schedule(Scheduled entry) {
  int slot;
  if (freeScheduled.empty()) {
    slot = int(scheduled.size());
    scheduled.emplace_back();
  } else {
    slot = freeScheduled.back();
    freeScheduled.pop_back();
  }
  entry.used = true;
  entry.order = nextOrder++;
  ++entry.owner->scheduledCount;
  ++liveScheduled;
  scheduled[std::size_t(slot)] = std::move(entry);
  return slot;
}

// The heaps' order: the wait that ends first on top.
bool World::EndsLater(const Queued& a, const Queued& b) {
  return a.until > b.until;
}

void World::Enqueue(int slot) {
  Scheduled& entry = scheduled[std::size_t(slot)];
  entry.ticket = nextTicket++;
  const Queued queued{entry.wait.until, entry.order, entry.ticket, slot};
  std::vector<Queued>* timers = nullptr;
  switch (entry.wait.kind) {
    case Wait::Kind::Frame:
      everyFrame.push_back(queued);
      return;
    case Wait::Kind::GameSeconds:
      timers = &gameTimers;
      break;
    case Wait::Kind::RealSeconds:
      timers = &realTimers;
      break;
  }
  timers->push_back(queued);
  std::push_heap(timers->begin(), timers->end(), EndsLater);
}

// A slot may have been swept and reused since it was queued. If slot 3 was queued with ticket 10
// and now holds ticket 15, the old queue item no longer matches and is ignored.
bool World::Current(const Queued& queued) const {
  const Scheduled& entry = scheduled[std::size_t(queued.slot)];
  return entry.used && !entry.cancelled && entry.ticket == queued.ticket;
}

// Only marks the entry, because a routine can cancel itself by deactivating its owner, and a
// coroutine must not be destroyed while it runs. SweepScheduled frees it later. The entry must be
// an element of `scheduled`, since its slot comes from its address.
void World::Cancel(Scheduled& entry) {
  if (entry.cancelled) return;
  entry.cancelled = true;
  cancelledScheduled.push_back(int(&entry - scheduled.data()));
}

void World::StartRoutine(Object& owner, Routine routine) {
  // Returning here leaves the coroutine with `routine`, whose destructor frees it without running
  // its body.
  if (owner.destroying || !owner.activeInHierarchy) return;  // an inactive object cannot run routines
  Resume(Schedule({Scheduled::Kind::Routine, &owner, routine.Release(), {}, {}}));
}

void World::Invoke(Object& owner, std::function<void()> call, float gameSeconds) {
  Scheduled entry{
      Scheduled::Kind::Call, &owner, {}, std::move(call), {Wait::Kind::GameSeconds, gameSeconds, kPending}};
  ResolveWait(entry.wait);
  Enqueue(Schedule(std::move(entry)));
}

void World::Resume(int slot) {
  Routine::Handle handle = scheduled[std::size_t(slot)].routine;
  handle.resume();
  // The vector may have grown while the routine ran: look the entry up again.
  Scheduled& entry = scheduled[std::size_t(slot)];
  if (handle.done()) {
    // A finished coroutine stays suspended at its final point, so its frame still exists until the
    // sweep destroys it.
    Cancel(entry);
    return;
  }
  // The awaiter left a pending request in the promise; it is resolved against the clock only now.
  // If the routine was cancelled while it ran, it is still queued, but Current rejects it later.
  entry.wait = handle.promise().wait;
  ResolveWait(entry.wait);
  Enqueue(slot);
}

void World::CancelOwnedBy(const Object& object, bool includingCalls) {
  if (object.scheduledCount == 0) return;
  for (auto& entry : scheduled) {
    if (!entry.used || entry.owner != &object || entry.cancelled) continue;
    if (entry.kind == Scheduled::Kind::Routine || includingCalls) Cancel(entry);
  }
}

int World::RoutineCount() const {
  return int(std::count_if(scheduled.begin(), scheduled.end(), [](const Scheduled& e) {
    return e.used && e.kind == Scheduled::Kind::Routine && !e.cancelled;
  }));
}

void World::TakeDue(std::vector<Queued>& timers, double now) {
  while (!timers.empty() && now + Clock::kTolerance >= timers.front().until) {
    // pop_heap moves the earliest wait to the back, where it can be removed. Stale waits are taken
    // out too and filtered by RunScheduled.
    std::pop_heap(timers.begin(), timers.end(), EndsLater);
    due.push_back(timers.back());
    timers.pop_back();
  }
}

void World::RunScheduled() {
  // What is due now, in start order; entries started while these run wait for a later frame.
  due.assign(everyFrame.begin(), everyFrame.end());
  everyFrame.clear();
  TakeDue(gameTimers, clock.gameTime);
  TakeDue(realTimers, clock.realTime);
  // The heaps deliver by end time. If the first routine ends at 5.02 and the second at 5.01, and
  // both are due in this frame, sorting still runs the first one first.
  std::sort(due.begin(), due.end(), [](const Queued& a, const Queued& b) { return a.order < b.order; });
  for (const Queued& queued : due) {
    if (!Current(queued)) continue;  // ended, or waiting again, since it was queued
    Scheduled& entry = scheduled[std::size_t(queued.slot)];
    // A wait begun in this frame, or a routine whose owner is on its way out, is looked at again next frame.
    if (!WaitOver(entry.wait) || (entry.kind == Scheduled::Kind::Routine && entry.owner->destroying)) {
      // The ticket is unchanged, so the item stays current. A timed wait parked in this list is
      // still judged by its own clock in WaitOver.
      everyFrame.push_back(queued);
      continue;
    }
    // Taken before the switch, because resuming or calling may grow `scheduled` and leave `entry`
    // dangling.
    Object& owner = *entry.owner;
    switch (entry.kind) {
      case Scheduled::Kind::Routine:
        Resume(queued.slot);
        break;
      case Scheduled::Kind::Call: {
        Cancel(entry);
        // Moved to a local so that the function outlives any growth of `scheduled` caused by the
        // call itself. `entry` is not touched after this.
        auto call = std::move(entry.call);
        if (!owner.destroying) call();
        break;
      }
      case Scheduled::Kind::Destroy:
        Cancel(entry);
        Destroy(owner);
        break;
    }
  }
  SweepScheduled();
}

// Frees the slots of ended entries, in start order.
void World::SweepScheduled() {
  if (cancelledScheduled.empty()) return;
  std::sort(cancelledScheduled.begin(), cancelledScheduled.end(),
            [&](int a, int b) { return scheduled[std::size_t(a)].order < scheduled[std::size_t(b)].order; });
  for (int slot : cancelledScheduled) {
    Scheduled& entry = scheduled[std::size_t(slot)];
    if (entry.routine) entry.routine.destroy();
    // The owner must still exist here, which is why ApplyDestroys sweeps before it erases objects.
    --entry.owner->scheduledCount;
    --liveScheduled;
    // Resetting clears `used`, so waits still queued for this slot are stale even before it is
    // reused.
    entry = Scheduled{};
    freeScheduled.push_back(slot);
  }
  cancelledScheduled.clear();
  // Ended entries leave their waits in the heaps until they come up; drop them once they outnumber the rest.
  for (std::vector<Queued>* timers : {&gameTimers, &realTimers}) {
    // With 10 live entries a heap is rebuilt once it holds more than 84 waits. The margin keeps
    // small heaps from being rebuilt often.
    if (timers->size() <= 2 * std::size_t(liveScheduled) + 64) continue;
    std::erase_if(*timers, [&](const Queued& queued) { return !Current(queued); });
    // Erasing from the middle breaks the heap order, so it is built anew.
    std::make_heap(timers->begin(), timers->end(), EndsLater);
  }
}

// ---- The frame -----------------------------------------------------------------------------------------

void World::Frame(float realSeconds) {
  LoadPendingScene();                                   // 1
  clock.Advance(realSeconds);                           // 2
  for (auto* system : systems) system->OnInput(*this);  // 3
  continuations.Drain();
  // Comes before physics and frame callbacks, so that a component has had its first frame before
  // either reaches it.
  RunFirstFrames();  // 4
  RunPhysics();      // 5
  for (auto* system : systems) system->OnPhysicsDone(*this);
  RunFrameCallbacks();  // 6
  for (auto* system : systems) system->OnCallbacksDone(*this);
  RunScheduled();                                          // 7
  for (auto* system : systems) system->OnAnimate(*this);   // 8
  // Objects destroyed during the steps above stay in memory until here, so pointers held by those
  // steps remain valid.
  ApplyDestroys();                                         // 9
  for (auto* system : systems) system->OnFrameEnd(*this);  // 10
}

void World::LoadPendingScene() {
  if (pendingScene < 0) return;
  // Cleared before any callback runs, so a LoadScene called during this load is kept for the next
  // frame.
  const int index = std::exchange(pendingScene, -1);
  for (auto& object : objects)
    if (!object->parent && !object->survivesLoads) Destroy(*object);
  unloadingScene = true;
  ApplyDestroys();
  unloadingScene = false;
  // Set after the old objects are gone and before the new ones are built: OnDestroyed still sees
  // the old index, creation sees the new one.
  sceneIndex = index;
  if (sceneBuilder) Adopt(sceneBuilder(*this, index));
  for (auto* system : systems) system->OnSceneLoaded(*this, index);
}

void World::RunFirstFrames() {
  // Components that are not live yet stay queued until they are.
  if (!firstFramesDue) return;
  // Cleared before the loop, so that a component created by a callback can set it again for the
  // next frame.
  firstFramesDue = false;
  const std::size_t count = firstFrameQueue.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = firstFrameQueue[i];
    if (!component || !component->IsLive()) continue;
    // Emptied, not erased, so that the indices hold during the loop; the empty places are removed
    // afterwards.
    firstFrameQueue[i] = nullptr;
    component->started = true;
    component->OnFirstFrame();
  }
  std::erase(firstFrameQueue, nullptr);
}

void World::RunPhysics() {
  physicsTime += clock.delta;
  // Whole steps are taken and the remainder is kept: starting from zero, a frame of 2.5 steps runs
  // two and leaves half a step for the next frame. A short frame may run none.
  while (physicsTime + Clock::kTolerance >= Clock::kPhysicsStep) {
    physicsTime -= Clock::kPhysicsStep;
    for (std::size_t i = 0; i < physicsList.size(); ++i)
      if (Component* c = physicsList[i]; c && c->started && c->IsLive()) c->OnPhysicsStep();
    for (auto* system : systems) system->OnPhysicsStep(*this, Clock::kPhysicsStep);
  }
}

void World::RunFrameCallbacks() {
  // The count is fixed first, so components created by these callbacks are not visited in this
  // frame.
  const std::size_t count = frameList.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = frameList[i]; c && c->started && c->IsLive()) c->OnFrame();
}

void World::ApplyDestroys() {
  if (destroyQueue.empty()) return;
  // Destroys requested by the callbacks below are handled in the same pass.
  for (std::size_t i = 0; i < destroyQueue.size(); ++i) DestroyNow(*destroyQueue[i]);
  destroyQueue.clear();

  // Reads through the component to its object, so the lists must be pruned before the objects are
  // erased.
  auto gone = [](Component* c) { return c == nullptr || !c->object->lifetime->alive; };
  std::erase_if(firstFrameQueue, gone);
  std::erase_if(frameList, gone);
  std::erase_if(physicsList, gone);
  std::erase_if(pauseList, gone);
  SweepScheduled();
  // Handles share the Lifetime, so they can still report the object gone after its memory is
  // freed.
  std::erase_if(objects, [](const std::unique_ptr<Object>& object) { return !object->lifetime->alive; });
}

void World::DestroyNow(Object& root) {
  // A child may be queued as well as its parent; if the parent's tree was torn down first, nothing
  // is left to do.
  if (!root.lifetime->alive) return;
  if (!unloadingScene)
    for (auto* system : systems) system->OnDestroying(*this, root);
  TreeBuffer buffer(*this);
  std::vector<Object*>& tree = buffer.Objects();
  CollectTree(root, tree);
  // Unlinked first, so that a surviving parent does not keep a pointer to freed memory.
  if (root.parent) std::erase(root.parent->children, &root);
  root.parent = nullptr;
  root.MarkMoved();
  for (auto* object : tree) {
    object->MarkDestroying();
    CancelOwnedBy(*object, true);  // its routines, delayed calls and delayed destroy
    for (auto& component : object->components) {
      if (!component->created) continue;
      // OnDeactivated is skipped for an object that was already inactive; OnDestroyed still runs
      // for each created component.
      if (object->activeInHierarchy) component->OnDeactivated();
      component->OnDestroyed();
    }
    object->SetActiveInHierarchy(false);
    // Cleared after the object's own callbacks, so handles to it work inside them. Parents come
    // first in `tree`, so in a child's OnDestroyed a handle to its destroyed parent already
    // reports gone.
    object->lifetime->alive = false;
  }
}

}  // namespace cp
