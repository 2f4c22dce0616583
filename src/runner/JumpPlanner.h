#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runner/CourseView.h"
#include "runner/JumpModel.h"

namespace catpack {

// Flies the whole pack ahead of time, frame by frame, over the course as it stands this frame (the course
// scrolls, the cats stay: in the course's frame the cats move right at the scroll speed), and tells which
// cats come through a jump and how narrowly.
class JumpPlanner {
  struct Run;  // a flight under way

 public:
  // A cat's box and ground check relative to its origin (x) and its feet (y).
  struct Shape {
    float left = 0.67f, right = 2.23f;        // box, relative to the origin's x
    float feetX = 1.45f, feetRadius = 0.2f;   // ground check, relative to the origin's x
    float feetBelowOrigin = 1.45f;            // how far the feet are below the origin
    float runBottom = 0.02f, runTop = 2.58f;  // box above the feet, running
    float airBottom = 1.12f, airTop = 2.52f;  // the same with the legs tucked in
  };
  struct Cat {
    float x = 0;     // world x of the origin
    float feet = 0;  // world y of the feet
    float velocity = 0;
    bool air = false;    // the tucked box is on
    int delay = 1;       // frames from a renewal's start to the body
    float runSpeed = 0;  // how fast it runs forward to its place
    float placeX = 0;    // its place in the formation
  };
  // The frames (0 = the next frame) in which the lead's touch renews the jump, first and last.
  struct Starts {
    int first = 0, last = -1;
  };
  // Where the pack and the course stand at the start of a flight.
  struct State {
    std::vector<Cat> cats;     // the lead first
    Starts earlier;            // a jump already under way
    int frame = 0;             // frames since the view was read
    float shift = 0;           // how far the course has scrolled since
    std::vector<float> drift;  // how far each of the view's charging hazards has run at the pack since
  };
  // A touch `wait` frames from now, held down for `hold` more frames.
  struct Plan {
    int wait = 0, hold = 0;
  };
  static constexpr float kEnough = 1.0f;  // margins above this count the same
  struct Flight {
    bool leadSafe = true;
    int survivors = 0;
    float margin = 0;     // the narrowest escape of the surviving cats, in units (capped)
    int firstLoss = -1;   // frame of the first cat lost, if any
    State end;            // the surviving cats where the flight ended (none kept for one given up)
    bool jumped = false;  // the touch found the lead on the ground
    // Given up once it could no longer end well enough (see Worth); `leadSafe`, `survivors` and `margin` are
    // then the most it could still have ended with.
    bool cut = false;
    // Given up, where it stood then (see Resume); holds of a touch given up in the same frame before they
    // flew apart share the longest one's.
    std::shared_ptr<Run> stood;
  };
  // The best a flight under way can still end with: its cats can only be lost, and each living cat's margin
  // can only narrow (the flight's margin is the narrowest of the cats that come through).
  struct Outlook {
    bool leadSafe = true;
    int alive = 0;
    float margin = kEnough;  // the narrowest margin of the living cats so far
    bool operator==(const Outlook&) const = default;
  };
  // Whether a flight of `plan` that stands at `outlook` can still end well enough to be worth flying on;
  // empty: every flight is flown to its end. Asked after each frame in which the outlook changed (it must
  // answer alike for alike outlooks); once it says no, the flight stops, cut.
  using Worth = std::function<bool(const Plan& plan, const Outlook& outlook)>;

  JumpPlanner(const CourseView& view, const JumpModel& model, const Shape& shape);
  ~JumpPlanner();

  // The flight without a touch, and where it stood at the start of each of its first frames.
  class Untouched {
   public:
    const Flight& Flown() const { return flight; }

   private:
    friend class JumpPlanner;
    struct Frames;
    Flight flight;
    std::shared_ptr<const Frames> frames;
  };

  // Flies `frames` frames, or until every cat has landed after its last renewal and run on `settle` frames.
  Flight Fly(const State& from, std::optional<Plan> plan, int frames, int settle,
             const Worth& worth = {}) const;
  // Flies `frames` frames without a touch, or up to the frame a cat is first lost in (a touch that could
  // save it must come by then), keeping the first `kept` frames' starts.
  Untouched FlyUntouched(const State& from, int frames, int kept) const;
  // The same as Fly(from, plan, ...) from the untouched flight's state, but the frames before the touch
  // are taken from it rather than flown again.
  Flight Fly(const Untouched& untouched, Plan plan, int frames, int settle, const Worth& worth = {}) const;
  // Fly(untouched, {wait, hold}, ...) for each of `holds` (ascending). A touch held longer flies exactly as
  // a shorter one until the shorter one's last renewal has passed, so each shorter flight starts from the
  // longest one's state at that frame.
  std::vector<Flight> FlyHolds(const Untouched& untouched, int wait, const std::vector<int>& holds,
                               int frames, int settle, const Worth& worth = {}) const;
  // Flies on, under another `worth`, one of untouched's flights of `plan` that was given up, from where it
  // was. Not given up again, it ends exactly as Fly(untouched, plan, ...) would; given up, with an outlook
  // no better than how that flight would have ended. Passed the only copy of `given`, it takes over where
  // that stood rather than copying it.
  Flight Resume(const Untouched& untouched, Plan plan, Flight given, int frames, int settle,
                const Worth& worth = {}) const;

 private:
  struct Track;
  struct Near;
  struct Charger;
  struct Holds;
  struct Stretches;
  // One physics step of a cat at course shift `shift`, with charging hazards near the pack or not; false
  // when it is lost.
  bool Step(Track& cat, float shift, bool charging) const;
  // Works out the boxes near each stretch of the course again if the view or the cat's shape has changed
  // since they were.
  void ReadView() const;
  // Gathers the boxes near the cat afresh if it has left the stretch they were gathered for.
  void Nearby(Track& cat, float shift) const;
  // Calls `visit` with each ground box (`ground`), or each hazard that stays in place, near the cat, in the
  // view's order, until it returns false.
  template <class Visit>
  void EachNear(const Track& cat, bool ground, Visit visit) const;
  // The same with the ground boxes.
  template <class Visit>
  void EachGroundNear(const Track& cat, Visit visit) const;
  void Gather(Track& cat, float shift) const;
  Run Begin(const State& from) const;
  // The frames after the touch's own in which a touch held `hold` frames renews the jump.
  int Renewals(int hold) const;
  // Frames no Untouched holds, or new ones.
  std::shared_ptr<Untouched::Frames> UnusedFrames() const;
  // Flies frame `run.f` and moves on; false when the flight ends there.
  bool Advance(Run& run, const State& from, const std::optional<Plan>& plan, int settle) const;
  Flight Finish(const Run& run, const State& from) const;
  // The flight given up at `outlook`, where it stands in `stood`.
  static Flight GivenUp(std::shared_ptr<Run> stood, const Outlook& outlook);
  // Flies `run` on to its end, or until it is not worth it.
  Flight FlyOn(Run& run, const State& from, const Plan& plan, int frames, int settle,
               const Worth& worth) const;
  // Charging hazards near the lead run at the pack for frame `f`.
  void Charge(Run& run, int f) const;
  // Lists in `charged` the charging hazards' boxes near enough to the pack to matter in frame `f`.
  void Charged(Run& run, int f) const;
  // The ground under the cat's feet check, if it touches any.
  const WorldBox* GroundUnder(Track& cat, float shift) const;
  // Whether the box stays out of every hazard, narrowing `clearance` to how close it comes to them.
  bool ClearOfHazards(const Track& cat, const WorldBox& box, float& clearance) const;
  // `clearance` narrowed to how close the box comes to ground it would run into; notes the ground under the
  // feet check as it stands after the step.
  float GroundAround(Track& cat, float shift, const WorldBox& box, float clearance) const;
  // Whether the cat stands so far above every nearby ground top that no ground touches its feet check, nor
  // comes near enough to its box to narrow the clearance.
  bool HighAbove(const Track& cat, const WorldBox& box) const;

  const CourseView& view;
  const JumpModel& model;
  const Shape& shape;
  // The charging hazards' boxes near the pack in the frame being flown: the same for every cat.
  mutable std::vector<WorldBox> charged;
  // Every untouched flight's frames made so far: those no Untouched holds any more are filled again, in the
  // room they have, by the next FlyUntouched.
  mutable std::vector<std::shared_ptr<Untouched::Frames>> spareFrames;
  std::unique_ptr<Holds> holdsRoom;      // FlyHolds' working room
  std::unique_ptr<Stretches> stretches;  // the boxes near each stretch of the course
};

}  // namespace catpack
