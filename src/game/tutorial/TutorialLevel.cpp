/*
 * Moves the tutorial part left at the run's current speed until it is far enough behind to be
 * destroyed, and plays the popup's way in and out. A popup request sets the text at once and
 * starts a routine that opens the box, waits in game time and closes it again.
 */
#include "game/tutorial/TutorialLevel.h"

#include "game/SceneLookup.h"
#include "game/session/GameSettings.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextTable.h"

namespace catpack {

void TutorialLevel::Describe(cp::Fields& fields) {
  fields.Add("popupBox", &TutorialLevel::popupBox);
}

void TutorialLevel::OnCreate() {
  gameSettings = FindComponentNamed<GameSettings>(GetObject(), "GameSettings");
  if (!popupBox) {
    cp::Log::Error(GetObject().name + "/TutorialLevel.popupBox: not set");
    return;
  }
  popup = &GetWorld().Instantiate(*popupBox, kPopupHidden);
  popup->SetLocalRotation(0);
  popupHandle = popup->Handle();
}

void TutorialLevel::OnFirstFrame() {
  popupText = FindComponentNamed<cp::Text>(GetObject(), "PopupText");
}

void TutorialLevel::OnFrame() {
  if (!gameSettings) return;
  cp::Object& part = GetObject();
  // Scaled by the frame's delta: at speed 10 and a delta of 0.02 s the part moves 0.2 units left.
  // A speed of 0, as on the revive and game-over panels, stops it.
  part.Translate({-gameSettings->currentSpeed * GetWorld().clock.delta, 0, 0});
  if (part.Position().x < kRemoveBelowX) GetWorld().Destroy(part);
}

void TutorialLevel::DisplayPopup(const std::string& text, float delayTime) {
  if (popupText) popupText->text = cp::TextTable::In(GetWorld(), text);
  StartRoutine(PopupAnimation(delayTime));
}

cp::Routine TutorialLevel::PopupAnimation(float t) {
  auto& tweens = GetWorld().Service<cp::Tweens>();
  // Repeated identical requests while the popup is in flight are dropped by the tweens, so the popup
  // slides in once however often it is asked for.
  if (popupHandle) {
    tweens.ScaleTo(*popup, kPopupOpenScale, cp::TweenTiming::Speed(kPopupScaleSpeed), cp::Ease::Linear);
    tweens.MoveTo(*popup, kPopupShown, cp::TweenTiming::Default(), cp::Ease::InOutSine);
  }
  co_await cp::WaitGameSeconds(t);
  // The popup may have gone during the wait, so the handle is tested again before the plain
  // pointer is used.
  if (popupHandle) {
    tweens.ScaleTo(*popup, kPopupClosedScale, cp::TweenTiming::Speed(kPopupScaleSpeed), cp::Ease::Linear);
    tweens.MoveTo(*popup, kPopupHidden, cp::TweenTiming::Default(), cp::Ease::InOutSine);
  }
}

}  // namespace catpack
