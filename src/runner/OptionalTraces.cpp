/*
 * Passes engine events on to the trace writer, each only if the scenario lists its kind. Animation
 * plays and triggers arrive through observers set up in the constructor, the rest through the
 * system's callbacks and AfterStep.
 */
#include "runner/OptionalTraces.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/ui/Animator.h"

namespace catpack {

OptionalTraces::OptionalTraces(const Scenario& scenario, TraceWriter& writer, cp::HeadlessPlatform& platform)
    : scenario(scenario), writer(writer), platform(platform), timeScale(platform.world.clock.timeScale) {
  // The observers capture `this`, so the object must outlive whatever the platform still reports
  // to them.
  if (scenario.Traces(TraceKind::Anim))
    platform.animation.SetPlayObserver(
        [this](const cp::SkeletonAnimation& player, std::string_view animation, bool loop) {
          this->writer.Anim(player.GetObject().name, animation, loop);
        });
  if (scenario.Traces(TraceKind::Trigger))
    platform.ui.SetTriggerObserver([this](const cp::Animator& animator, std::string_view trigger) {
      this->writer.Trigger(animator.GetObject().name, trigger);
    });
}

void OptionalTraces::OnInput(cp::World& world) {
  SeeTimeScale(world);
  if (!scenario.Traces(TraceKind::Touch)) return;
  // A finger that merely rests is left out, so a held touch gives lines only when something about
  // it changes.
  for (const auto& touch : platform.input.Touches())
    if (touch.phase != cp::TouchPhase::Stationary) writer.Touch(touch);
}

void OptionalTraces::OnSpawned(cp::World&, cp::Object& root, const cp::Template& source) {
  if (scenario.Traces(TraceKind::Spawn)) writer.Spawn(source.Name(), root.name, root.Position());
}

void OptionalTraces::OnDestroying(cp::World&, cp::Object& root) {
  if (scenario.Traces(TraceKind::Destroy)) writer.Destroy(root.name, root.Position());
}

void OptionalTraces::AfterStep(cp::World& world) {
  SeeTimeScale(world);
  // The assignment inside the call remembers the state being written, so each change gives one
  // line.
  if (scenario.Traces(TraceKind::AppPause) && platform.AppPaused() != appPaused)
    writer.AppPause(appPaused = platform.AppPaused());
}

void OptionalTraces::SeeTimeScale(const cp::World& world) {
  if (world.clock.timeScale == timeScale) return;
  // Remembered even when untraced; a change undone between two looks goes unseen.
  timeScale = world.clock.timeScale;
  if (scenario.Traces(TraceKind::TimeScale)) writer.TimeScale(timeScale);
}

}  // namespace catpack
