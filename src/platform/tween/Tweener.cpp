/*
 * Runs scale and move tweens over time, with at most one live tween per target key and kind. The
 * public starters build a Request and hand it to Start, which settles conflicts, reads the
 * starting value and fixes the duration. Update advances each tween through Step and Write,
 * removes the finished ones and only then runs their callbacks. Ending a tween just sets its done
 * flag; the entry stays listed until the next Start or effective Update erases it, so every lookup
 * has to take the flag into account.
 */
#include "platform/tween/Tweener.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace cp {

namespace {

bool Has(Tweener::Axes axes, Tweener::Axes axis) {
  return (static_cast<unsigned>(axes) & static_cast<unsigned>(axis)) != 0;
}

// Keeps only the components in `axes`; the others are zero so requests compare on what they move.
Vec3 Masked(Vec3 v, Tweener::Axes axes) {
  return {Has(axes, Tweener::Axes::X) ? v.x : 0, Has(axes, Tweener::Axes::Y) ? v.y : 0,
          Has(axes, Tweener::Axes::Z) ? v.z : 0};
}

// Writes the masked components of `value` into `base`.
Vec3 Merged(Vec3 base, Vec3 value, Tweener::Axes axes) {
  if (Has(axes, Tweener::Axes::X)) base.x = value.x;
  if (Has(axes, Tweener::Axes::Y)) base.y = value.y;
  if (Has(axes, Tweener::Axes::Z)) base.z = value.z;
  return base;
}

Vec3 Lerp(Vec3 a, Vec3 b, float f) {
  return a + (b - a) * f;
}

}  // namespace

Tweener::Tweener() {
  tweens.reserve(kTweenRoom);
  finishedBuffer.reserve(kTweenRoom);
}

Tweener::Id Tweener::ScaleTo(std::shared_ptr<TweenTarget> target, Vec3 scale, TweenTiming timing, Ease ease,
                             Callback onComplete) {
  return Start(std::move(target), {Kind::Scale, Axes::All, scale, timing, ease}, std::move(onComplete));
}

Tweener::Id Tweener::MoveTo(std::shared_ptr<TweenTarget> target, Vec3 position, TweenTiming timing, Ease ease,
                            Callback onComplete) {
  return Start(std::move(target), {Kind::Move, Axes::All, position, timing, ease}, std::move(onComplete));
}

Tweener::Id Tweener::MoveAxisTo(std::shared_ptr<TweenTarget> target, Axes axes, float value,
                                TweenTiming timing, Ease ease, Callback onComplete) {
  // The value goes into all three components, then the unselected ones are zeroed, so that equal
  // requests compare equal in Start.
  const Vec3 to = Masked({value, value, value}, axes);
  return Start(std::move(target), {Kind::Move, axes, to, timing, ease}, std::move(onComplete));
}

Tweener::Id Tweener::Start(std::shared_ptr<TweenTarget> target, Request request, Callback onComplete) {
  // 1. Forget tweens that were cancelled since the last Update, then refuse what cannot run.
  std::erase_if(tweens, [](const Tween& tween) { return tween.done; });
  // An id of 0 tells the caller that nothing was started.
  if (!target || !target->IsAlive()) return 0;
  const bool bySpeed = request.timing.mode == TweenTiming::Mode::Speed;
  if (bySpeed && !(std::isfinite(request.timing.value) && request.timing.value > 0)) {
    Log::Error("tween: speed must be a positive number, got " + std::to_string(request.timing.value));
    return 0;
  }
  // 2. The conflict rule: identical → keep the running one; different → it gives way.
  const std::uint64_t key = target->Key();
  if (Tween* running = Running(key, request.kind)) {
    // The new onComplete is dropped here; the running tween keeps its own.
    if (running->request == request) return running->id;
    // The replaced tween's callback never runs. Axes play no part in the lookup, so a move on Y
    // also ends a running move on X.
    running->done = true;
  }
  // 3. Start from the current value; a speed turns the distance into a duration.
  const Vec3 from = Read(*target, request.kind);
  // Only the moved axes count: from (1, 5, 0) to x = 4 at speed 2, the distance is 3 and the
  // duration 1.5 seconds. A target already in place gets duration 0 and finishes on the next
  // Update.
  const float distance = Distance(Masked(from, request.axes), request.to);
  const float duration = bySpeed ? distance / request.timing.value : request.timing.value;
  // The key and starting value must be read before this line, which moves the target away.
  tweens.push_back({nextId, key, std::move(target), request, std::move(onComplete), from, duration});
  return nextId++;
}

void Tweener::Update(float gameDelta) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(gameDelta > 0)) return;
  // The callbacks of this pass, in a buffer kept from the last (a nested Update starts its own).
  std::vector<Callback> finished;
  finished.swap(finishedBuffer);
  const std::size_t count = tweens.size();  // tweens started by callbacks wait for the next Update
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = tweens[i];
    if (tween.done) continue;
    if (!tween.target->IsAlive()) {
      // A tween whose target is gone ends without its callback.
      tween.done = true;
      continue;
    }
    if (Step(tween, gameDelta) && tween.onComplete) finished.push_back(std::move(tween.onComplete));
  }
  // Erasing comes before the callbacks because they may call Start, which changes the same vector.
  // Callbacks already collected still run, even if an earlier one cancels by id or key.
  std::erase_if(tweens, [](const Tween& tween) { return tween.done; });
  for (Callback& callback : finished) callback();
  finished.clear();
  finishedBuffer.swap(finished);
}

bool Tweener::Step(Tween& tween, float gameDelta) {
  tween.elapsed += gameDelta;
  // The duration test comes first and also keeps the division below away from zero.
  const bool last = tween.duration <= 0 || tween.elapsed >= tween.duration;
  Write(tween, last ? 1.0f : Easing::Evaluate(tween.request.ease, tween.elapsed / tween.duration));
  tween.done = last;
  return last;
}

void Tweener::Write(Tween& tween, float fraction) {
  const Request& request = tween.request;
  TweenTarget& target = *tween.target;
  const Vec3 start = Masked(tween.from, request.axes);
  const Vec3 value = fraction >= 1 ? request.to : Lerp(start, request.to, fraction);
  if (request.kind == Kind::Scale) {
    target.SetScale(value);
  } else {
    // Merges into the current position, not the starting one, so changes other code makes to the
    // unselected axes during the tween survive.
    target.SetPosition(Merged(target.GetPosition(), value, request.axes));
  }
}

Vec3 Tweener::Read(const TweenTarget& target, Kind kind) {
  return kind == Kind::Scale ? target.GetScale() : target.GetPosition();
}

Tweener::Tween* Tweener::Running(std::uint64_t key, Kind kind) {
  for (Tween& tween : tweens) {
    if (!tween.done && tween.key == key && tween.request.kind == kind) return &tween;
  }
  return nullptr;
}

// Takes effect at once for IsRunning and RunningCount, and the tween's pending onComplete is
// dropped with it.
void Tweener::Cancel(Id id) {
  for (Tween& tween : tweens) {
    if (tween.id == id) tween.done = true;
  }
}

void Tweener::CancelAll(std::uint64_t key) {
  for (Tween& tween : tweens) {
    if (tween.key == key) tween.done = true;
  }
}

bool Tweener::IsRunning(Id id) const {
  for (const Tween& tween : tweens) {
    // A cancelled tween may still be listed, so finding the id is not enough.
    if (tween.id == id) return !tween.done;
  }
  return false;
}

std::size_t Tweener::RunningCount() const {
  std::size_t count = 0;
  for (const Tween& tween : tweens) count += tween.done ? 0 : 1;
  return count;
}

}  // namespace cp
