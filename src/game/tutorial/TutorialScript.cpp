/*
 * Measures the lead cat's distance to six checkpoints and turns each into a popup request and one
 * further step, as the rule table says. Each frame the armed checkpoints are checked first, then a
 * continue press. A hint step starts a routine that freezes the world by setting its time scale to
 * 0; the press sets it back to 1 and starts two more routines, one locking jumps again and one
 * hiding the tap hint. The time scale and GameSettings::isTutorialPlay are also visible to code
 * outside this class.
 */
#include "game/tutorial/TutorialScript.h"

#include <string>

#include "game/SceneLookup.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "game/tutorial/TutorialLevel.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Animator.h"

namespace catpack {
// Indexed like obs0 to obs5, so the order matters. With the second rule, a distance of 20 only
// asks for the popup; at 14 the tap hint is shown too and the freeze follows 0.5 s later. Where
// both distances are equal, popup and step come in the same frame.
const std::array<TutorialScript::Rule, TutorialScript::kCheckpoints> TutorialScript::kRules = {{
    {.popupBelow = 25,
     .text = "抓鱼",
     .delayTime = 2.5f,
     .stepBelow = 25,
     .step = Step::None,
     .freezeAfter = 0},
    {.popupBelow = 25,
     .text = "点击跳过管子",
     .delayTime = 2.5f,
     .stepBelow = 15,
     .step = Step::ShowTapHint,
     .freezeAfter = 0.5f},
    {.popupBelow = 25,
     .text = "点击并按住以跳得更高",
     .delayTime = 2.5f,
     .stepBelow = 15,
     .step = Step::ShowTapHoldHint,
     .freezeAfter = 1},
    {.popupBelow = 25,
     .text = "跳到躲避障碍物",
     .delayTime = 2.5f,
     .stepBelow = 15,
     .step = Step::ShowTapHint,
     .freezeAfter = 0.75f},
    {.popupBelow = 25,
     .text = "你可以摧毁猫盒",
     .delayTime = 2.5f,
     .stepBelow = 25,
     .step = Step::FreePlay,
     .freezeAfter = 0},
    {.popupBelow = 20,
     .text = "现在尝试跑得尽可能远",
     .delayTime = 3,
     .stepBelow = 20,
     .step = Step::Finish,
     .freezeAfter = 0},
}};

void TutorialScript::Describe(cp::Fields& fields) {
  fields.Add("tapAnimObject", &TutorialScript::tapAnimObject);
  fields.Add("tapHoldAnimObject", &TutorialScript::tapHoldAnimObject);
  fields.Add("obs0", &TutorialScript::obs0);
  fields.Add("obs1", &TutorialScript::obs1);
  fields.Add("obs2", &TutorialScript::obs2);
  fields.Add("obs3", &TutorialScript::obs3);
  fields.Add("obs4", &TutorialScript::obs4);
  fields.Add("obs5", &TutorialScript::obs5);
  fields.Add("obs0IsNearing", &TutorialScript::obs0IsNearing);
  fields.Add("obs1IsNearing", &TutorialScript::obs1IsNearing);
  fields.Add("obs2IsNearing", &TutorialScript::obs2IsNearing);
  fields.Add("obs3IsNearing", &TutorialScript::obs3IsNearing);
  fields.Add("obs4IsNearing", &TutorialScript::obs4IsNearing);
  fields.Add("obs5IsNearing", &TutorialScript::obs5IsNearing);
}

void TutorialScript::OnCreate() {
  gameSettings = FindComponentNamed<GameSettings>(GetObject(), "GameSettings");
  playerManager = FindComponentNamed<PlayerManager>(GetObject(), "PlayerManager");
  tutorialLevel = FindComponentNamed<TutorialLevel>(GetObject(), "LevelPart_Tutorial");
  const std::string where = GetObject().name + "/TutorialScript";
  // A checkpoint that is not set is only logged here; Check skips it, and the others still work.
  for (int i = 0; i < kCheckpoints; ++i)
    if (!Checkpoint(i)) cp::Log::Error(where + ".obs" + std::to_string(i) + ": not set");
  if (tapAnimObject) {
    tapAnim = tapAnimObject->Get<cp::Animator>();
    tapHandle = tapAnimObject->Handle();
  }
  if (tapHoldAnimObject) {
    tapHoldAnim = tapHoldAnimObject->Get<cp::Animator>();
    tapHoldHandle = tapHoldAnimObject->Handle();
  }
}

void TutorialScript::OnFrame() {
  if (!gameSettings || !playerManager) return;
  for (int i = 0; i < kCheckpoints; ++i)
    if (Armed(i)) Check(i);
  if (ContinuePressed() && CanContinue()) Continue();
}

cp::Object* TutorialScript::Checkpoint(int index) const {
  const std::array<cp::Object*, kCheckpoints> checkpoints{obs0, obs1, obs2, obs3, obs4, obs5};
  return checkpoints[std::size_t(index)];
}

// Returns a reference so that Check can clear the flag through it. The index is not range-checked
// and must be 0 to 5. The flags are content fields as well, so one set to false there leaves its
// checkpoint out.
bool& TutorialScript::Armed(int index) {
  const std::array<bool*, kCheckpoints> flags{&obs0IsNearing, &obs1IsNearing, &obs2IsNearing,
                                              &obs3IsNearing, &obs4IsNearing, &obs5IsNearing};
  return *flags[std::size_t(index)];
}

// The popup comes first; where the further step has its own, shorter distance the checkpoint stays armed
// (and asks for the popup again each frame) until the cat is that close.
void TutorialScript::Check(int index) {
  cp::Object* checkpoint = Checkpoint(index);
  if (!checkpoint || playerManager->cloneList.empty()) return;
  const Rule& rule = kRules[std::size_t(index)];
  const float distance = LeadDistance(*checkpoint);
  if (distance < rule.popupBelow && tutorialLevel) tutorialLevel->DisplayPopup(rule.text, rule.delayTime);
  if (distance < rule.stepBelow) {
    RunStep(rule);
    // Disarming keeps the step from running again on the next frame, when the cat is still within
    // the distance.
    Armed(index) = false;
  }
}

float TutorialScript::LeadDistance(const cp::Object& checkpoint) const {
  // Reads the front of the list, so the list must not be empty; Check tests that before calling.
  return cp::Distance(playerManager->cloneList.front()->Position(), checkpoint.Position());
}

void TutorialScript::RunStep(const Rule& rule) {
  switch (rule.step) {
    case Step::None:
      break;
    case Step::ShowTapHint:
      ShowHint(tapHandle, rule.freezeAfter);
      break;
    case Step::ShowTapHoldHint:
      ShowHint(tapHoldHandle, rule.freezeAfter);
      break;
    case Step::FreePlay:
      // Allows jumps without a freeze or a continue press.
      GameSettings::isTutorialPlay = true;
      break;
    case Step::Finish:
      Finish();
      break;
  }
}

void TutorialScript::ShowHint(const cp::Ref<cp::Object>& hint, float freezeAfter) {
  if (hint) hint->SetActive(true);
  // The wait runs in a routine, so the course keeps moving under the visible hint until the
  // freeze.
  StartRoutine(DelayFrame(freezeAfter));
}

// The hints go for good, so from here on a continue press does nothing.
void TutorialScript::Finish() {
  if (tapHandle) GetWorld().Destroy(*tapHandle);
  if (tapHoldHandle) GetWorld().Destroy(*tapHoldHandle);
  GetWorld().Service<cp::StoredSettings>().SetInt("IgnoreTutorialLevel", 1);
}

bool TutorialScript::ContinuePressed() const {
  const auto& input = GetWorld().Service<cp::Input>();
  if (input.KeyDown(cp::Key::Space)) return true;
  // Only the frame in which the first touch begins counts, so a finger already held down does not
  // end a freeze.
  return input.TouchCount() > 0 && input.GetTouch(0).phase == cp::TouchPhase::Began;
}

bool TutorialScript::CanContinue() const {
  // A time scale of 0 alone does not prove a tutorial freeze, since a pause stops the clock too;
  // isPausing tells the two apart.
  return tapHandle && tapAnim && tapHoldHandle && tapHoldAnim && !playerManager->cloneList.empty() &&
         GetWorld().clock.timeScale == 0 && !gameSettings->isPausing;
}

// The same touch also starts the lead cat's jump this frame: jumps are still allowed until
// SetIsTutorialPlay locks them again.
void TutorialScript::Continue() {
  // The clock has to run again for the routines started below, because both wait in game time.
  // Both animators get their end trigger, whichever hint is showing.
  GetWorld().clock.timeScale = 1;
  tapAnim->SetTrigger("Tapend");
  StartRoutine(HideTapAnim());
  tapHoldAnim->SetTrigger("Tapholdend");
  StartRoutine(SetIsTutorialPlay());
}

cp::Routine TutorialScript::DelayFrame(float t) {
  // Game time, so the wait itself stands still while the game is paused. Jumps are unlocked
  // together with the freeze, which lets the press that ends it also start a jump.
  co_await cp::WaitGameSeconds(t);
  GetWorld().clock.timeScale = 0;
  GameSettings::isTutorialPlay = true;
}

cp::Routine TutorialScript::HideTapAnim() {
  co_await cp::WaitGameSeconds(kTapHintLinger);
  // Finish may have destroyed the hint during the 2 s wait. It is only deactivated here, because
  // the second and fourth checkpoints show the same object.
  if (tapHandle) tapAnimObject->SetActive(false);
}

cp::Routine TutorialScript::SetIsTutorialPlay() {
  // Half a second after the press jumps are locked again, well before the tap hint is hidden at 2
  // s.
  co_await cp::WaitGameSeconds(kJumpWindow);
  GameSettings::isTutorialPlay = false;
}

}  // namespace catpack
