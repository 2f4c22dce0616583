#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/ContinuationQueue.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"

namespace cp {

// Builds the root objects of scene `index` with World::BuildObject; the world adopts them in order.
using SceneBuilder = std::function<std::vector<Object*>(World& world, int index)>;

// The engine: owns the scene objects, runs the frame loop, the routines and scene loading.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Clock clock;
  Random random;

  // One frame of `realSeconds` real time, in the fixed order of docs/engine.md.
  void Frame(float realSeconds);

  // Objects. NewObject makes an active object at once (creation runs for components added later);
  // BuildObject makes one for a loader, adopted later with Adopt (which runs creation for the whole tree).
  Object& NewObject(std::string name, Object* parent = nullptr);
  Object& BuildObject(std::string name, Object* parent = nullptr);
  void Adopt(Object& root);
  // Adopts several trees at once: all are findable before creation runs for any, in the given order.
  void Adopt(const std::vector<Object*>& roots);
  Object& Instantiate(const Template& source, Vec3 position);

  // Destroy at the end of this frame, or after `gameSeconds` of game time. Destroying twice is harmless.
  void Destroy(Object& object);
  void Destroy(Object& object, float gameSeconds);

  // Destroys every object now, surviving ones too, with their callbacks: call it before the services and
  // systems the objects use go away.
  void DestroyAll();

  // The first active object with this name, in creation order.
  Object* Find(std::string_view name) const;
  template <class T>
  T* FindComponent() const {
    for (auto& object : objects)
      if (object->ActiveInHierarchy() && !object->Destroying())
        if (auto* found = object->Get<T>()) return found;
    return nullptr;
  }
  // The component T of the first active object with this name; null when that object lacks one.
  template <class T>
  T* FindComponent(std::string_view name) const {
    Object* object = Find(name);
    return object ? object->Get<T>() : nullptr;
  }
  const std::vector<std::unique_ptr<Object>>& Objects() const { return objects; }

  // Scenes: the load takes effect at the start of the next frame.
  void SetSceneBuilder(SceneBuilder builder) { sceneBuilder = std::move(builder); }
  void LoadScene(int index) { pendingScene = index; }
  int SceneIndex() const { return sceneIndex; }
  void MarkSurvivesLoads(Object& object);

  // The application was paused or resumed (e.g. a full-screen ad). Frames stop while paused.
  void SetAppPaused(bool paused);

  // Routines. Routine `owner` ends when that object is deactivated or destroyed.
  void StartRoutine(Object& owner, Routine routine);
  void Invoke(Object& owner, std::function<void()> call, float gameSeconds);
  int RoutineCount() const;

  // Changes whenever an object gets another parent or a new component, so that systems can keep what they
  // derive from the hierarchy (a collider's body) until it changes.
  std::uint64_t HierarchyVersion() const { return hierarchyVersion; }

  // Continuations for the main thread, from any thread: they run in the input step of a later frame.
  void Post(std::function<void()> continuation) { continuations.Post(std::move(continuation)); }
  // The queue behind Post, for services that post through their own ContinuationPoster.
  ContinuationQueue& Continuations() { return continuations; }

  // Platform subsystems, called at their places in the frame.
  void AddSystem(EngineSystem& system) { systems.push_back(&system); }

  // Services by type: the frontend provides them, components look them up.
  template <class T>
  void Provide(T& service) {
    auto id = ServiceId<T>();
    if (services.size() <= id) services.resize(id + 1);
    services[id] = &service;
  }
  template <class T>
  T* TryService() const {
    auto id = ServiceId<T>();
    return id < services.size() ? static_cast<T*>(services[id]) : nullptr;
  }
  template <class T>
  T& Service() const {
    T* service = TryService<T>();
    if (!service) MissingService(typeid(T).name());
    return *service;
  }

 private:
  friend class Object;
  friend class Component;
  // A routine, delayed call or delayed destroy, in a slot of `scheduled` that is reused once it is swept.
  struct Scheduled {
    enum class Kind { Routine, Call, Destroy };
    Kind kind;
    Object* owner;
    Routine::Handle routine;
    std::function<void()> call;
    Wait wait;
    bool cancelled = false;
    bool used = false;         // the slot holds an entry
    std::uint64_t order = 0;   // start order: due entries run in it
    std::uint64_t ticket = 0;  // of the entry's current wait; queued tickets of earlier waits are stale
  };
  // A wait in one of the queues: the slot's entry, when its ticket is still the slot's.
  struct Queued {
    double until;
    std::uint64_t order, ticket;
    int slot;
  };

  static std::size_t NextServiceId();
  template <class T>
  static std::size_t ServiceId() {
    static const std::size_t id = NextServiceId();
    return id;
  }
  [[noreturn]] static void MissingService(const char* name);

  void LoadPendingScene();
  void RunFirstFrames();
  void RunPhysics();
  void RunFrameCallbacks();
  void RunScheduled();
  void ApplyDestroys();

  void Created(Component& component);
  void Activated(Object& object);
  void Deactivated(Object& object);
  void CancelOwnedBy(const Object& object, bool includingCalls);
  void ResolveWait(Wait& wait) const;
  bool WaitOver(const Wait& wait) const;
  int Schedule(Scheduled entry);
  void Enqueue(int slot);
  static bool EndsLater(const Queued& a, const Queued& b);
  void TakeDue(std::vector<Queued>& timers, double now);
  bool Current(const Queued& queued) const;
  void Cancel(Scheduled& entry);
  void Resume(int slot);
  void SweepScheduled();
  void DestroyNow(Object& object);
  void CollectTree(Object& object, std::vector<Object*>& out);
  void Adopt(std::span<Object* const> roots);
  class TreeBuffer;

  std::vector<std::unique_ptr<Object>> objects;  // creation order
  std::vector<Component*> firstFrameQueue;
  // Whether a queued component may start: one was queued, or turned live, since the last pass. Most of the
  // queue waits on objects that stay inactive, so a frame without either skips the pass.
  bool firstFramesDue = false;
  std::vector<Component*> frameList;
  std::vector<Component*> physicsList;
  std::vector<Component*> pauseList;
  // Waits are queued by when they end, so a frame looks only at those that are due: frame waits (and
  // entries to look at again) in a list, game and real time waits in a min-heap each.
  // Room for the routines, delayed calls and destroys of a busy scene, so that starting one in play takes no
  // heap memory when more are under way than ever before.
  static constexpr std::size_t kScheduleRoom = 512;
  std::vector<Scheduled> scheduled;
  std::vector<int> freeScheduled;
  std::vector<int> cancelledScheduled;  // to sweep
  std::vector<Queued> everyFrame, gameTimers, realTimers;
  std::vector<Queued> due;  // this frame's, reused
  std::uint64_t nextOrder = 0, nextTicket = 0;
  int liveScheduled = 0;
  std::vector<Object*> destroyQueue;
  std::deque<std::vector<Object*>> trees;  // CollectTree's buffers, by nesting level (a deque keeps them put)
  std::size_t treeDepth = 0;
  std::vector<EngineSystem*> systems;
  std::vector<void*> services;
  ContinuationQueue continuations;
  SceneBuilder sceneBuilder;
  int sceneIndex = -1;
  int pendingScene = -1;
  long nextCreationOrder = 0;
  std::uint64_t hierarchyVersion = 0;
  double physicsTime = 0;
  bool listsDirty = false;
  bool unloadingScene = false;  // destroys of a scene load are not reported to systems one by one
};

}  // namespace cp
