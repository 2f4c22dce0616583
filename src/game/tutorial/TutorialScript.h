#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace cp {
class Animator;
class Fields;
class Object;
}  // namespace cp

namespace catpack {

class GameSettings;
class PlayerManager;
class TutorialLevel;

// Drives the tutorial course: as the lead cat nears six checkpoints it shows hint popups, freezes the game
// at three of them until a tap (or the space key), decides when taps may start jumps, and at the last one
// stores that the tutorial is done. Lives on the tutorial level part, so it runs only while that is active.
class TutorialScript : public cp::Component {
 public:
  static constexpr int kCheckpoints = 6;
  // Jumps stay allowed this long after the tap that ends a freeze; the tap hint hides this long after it.
  static constexpr float kJumpWindow = 0.5f;
  static constexpr float kTapHintLinger = 2;

  static void Describe(cp::Fields& fields);

  GameSettings* gameSettings = nullptr;
  PlayerManager* playerManager = nullptr;
  TutorialLevel* tutorialLevel = nullptr;
  cp::Object* tapAnimObject = nullptr;
  cp::Object* tapHoldAnimObject = nullptr;
  cp::Animator* tapAnim = nullptr;
  cp::Animator* tapHoldAnim = nullptr;
  cp::Object* obs0 = nullptr;
  cp::Object* obs1 = nullptr;
  cp::Object* obs2 = nullptr;
  cp::Object* obs3 = nullptr;
  cp::Object* obs4 = nullptr;
  cp::Object* obs5 = nullptr;
  bool obs0IsNearing = true;
  bool obs1IsNearing = true;
  bool obs2IsNearing = true;
  bool obs3IsNearing = true;
  bool obs4IsNearing = true;
  bool obs5IsNearing = true;

  void OnCreate() override;
  void OnFrame() override;
  // True while the frozen course waits for a continue press that would be taken (the hints are there,
  // the pack is not empty, the pause panel is not open).
  bool CanContinue() const;

 private:
  enum class Step { None, ShowTapHint, ShowTapHoldHint, FreePlay, Finish };
  // What one checkpoint does: the popup below `popupBelow` units, and `step` below `stepBelow` units (in
  // the same test as the popup when the two distances are equal).
  struct Rule {
    float popupBelow;  // the popup shows once the checkpoint is nearer than this
    const char* text;  // the popup's text
    float delayTime;   // seconds the popup stays
    float stepBelow;   // the step runs once the checkpoint is nearer than this
    Step step;
    float freezeAfter;  // for the hint steps: the DelayFrame wait
  };
  static const std::array<Rule, kCheckpoints> kRules;

  cp::Object* Checkpoint(int index) const;
  bool& Armed(int index);
  void Check(int index);
  float LeadDistance(const cp::Object& checkpoint) const;
  void RunStep(const Rule& rule);
  void ShowHint(const cp::Ref<cp::Object>& hint, float freezeAfter);
  void Finish();
  bool ContinuePressed() const;
  void Continue();

  cp::Routine DelayFrame(float t);
  cp::Routine HideTapAnim();
  cp::Routine SetIsTutorialPlay();

  cp::Ref<cp::Object> tapHandle;
  cp::Ref<cp::Object> tapHoldHandle;
};

}  // namespace catpack
