#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenTiming.h"

namespace cp {

// Scale-to and move-to tweens on abstract targets, advanced by the caller's game time.
//
// Semantics:
// - Kinds: a target can run one scale tween and one move tween at the same time; the two do not affect
//   each other. A move of one axis only is a move tween too (it writes that axis alone and leaves the
//   others as it finds them each step).
// - Conflict rule, per target key and kind: a request identical to the running tween in every argument
//   (target value, axes, timing mode and value, easing) is dropped and the running one carries on; a
//   request that differs in any of them cancels the running one (no completion) and starts from the
//   target's current value. The completion callback takes no part in the comparison. Once a tween has
//   finished, any new request starts afresh.
// - Start value: read from the target when the request is made.
// - Duration: TweenTiming::Seconds(s) lasts s seconds; TweenTiming::Speed(v) lasts
//   |target - start| / v seconds, the straight-line distance over the moved components (all three for
//   scale). The default timing is 1 s. A duration of 0 (or below) reaches the target on the next Update
//   with a positive delta. A speed that is not a positive finite number is refused (logged, id 0).
// - Time: Update(gameDelta) advances every tween by gameDelta seconds; a delta of 0 (time scale 0) or
//   below changes nothing at all. The value written is start + (target - start) * ease(elapsed / duration);
//   on the last step the target value is written exactly.
// - Completion: the optional callback runs once, after the final value is written, at the end of the
//   Update pass. Tweens requested from a callback start in that pass but advance from the next Update.
// - Gone targets: a tween whose target reports !IsAlive() at an Update is dropped without callback.
class Tweener {
 public:
  using Id = std::uint64_t;  // 0 means no tween
  using Callback = std::function<void()>;

  enum class Axes : std::uint8_t { X = 1, Y = 2, Z = 4, XY = 3, All = 7 };

  Tweener();

  Id ScaleTo(std::shared_ptr<TweenTarget> target, Vec3 scale, TweenTiming timing, Ease ease = Ease::Linear,
             Callback onComplete = {});
  Id MoveTo(std::shared_ptr<TweenTarget> target, Vec3 position, TweenTiming timing = TweenTiming::Default(),
            Ease ease = Ease::Linear, Callback onComplete = {});
  // Moves one world coordinate (or a subset given by `axes`) to `value`, leaving the others alone.
  Id MoveAxisTo(std::shared_ptr<TweenTarget> target, Axes axes, float value,
                TweenTiming timing = TweenTiming::Default(), Ease ease = Ease::Linear,
                Callback onComplete = {});

  void Update(float gameDelta);

  // Stops a tween where it stands, without its callback. Unknown ids are ignored.
  void Cancel(Id id);
  // Stops every tween on the target with this key.
  void CancelAll(std::uint64_t key);
  bool IsRunning(Id id) const;
  std::size_t RunningCount() const;

 private:
  enum class Kind { Scale, Move };

  struct Request {
    Kind kind;
    Axes axes;
    Vec3 to;
    TweenTiming timing;
    Ease ease;
    friend bool operator==(const Request&, const Request&) = default;
  };

  struct Tween {
    Id id;
    std::uint64_t key;
    std::shared_ptr<TweenTarget> target;
    Request request;
    Callback onComplete;
    Vec3 from;
    float duration;
    float elapsed = 0;
    bool done = false;
  };

  Id Start(std::shared_ptr<TweenTarget> target, Request request, Callback onComplete);
  Tween* Running(std::uint64_t key, Kind kind);
  // Advances one tween; returns true when it has just finished.
  static bool Step(Tween& tween, float gameDelta);
  static void Write(Tween& tween, float fraction);
  static Vec3 Read(const TweenTarget& target, Kind kind);

  // Room for more tweens than a busy scene runs at once, so that starting one takes no heap memory.
  static constexpr std::size_t kTweenRoom = 128;
  std::vector<Tween> tweens;
  std::vector<Callback> finishedBuffer;
  Id nextId = 1;
};

}  // namespace cp
