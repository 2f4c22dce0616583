#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace cp {
class Fields;
class Object;
class Template;
class Text;
}  // namespace cp

namespace catpack {

class GameSettings;

// On the tutorial level part "LevelPart_Tutorial": scrolls the part with the course and owns the popup box
// in which the tutorial shows its hints. The popup is made at creation off screen to the left, outside the
// part (it does not scroll), and slides in and out with tweens.
class TutorialLevel : public cp::Component {
 public:
  static constexpr float kRemoveBelowX = -270;
  static inline const cp::Vec3 kPopupHidden{-25, 1, 0};
  static inline const cp::Vec3 kPopupShown{-12.5f, 1, 0};
  static inline const cp::Vec3 kPopupOpenScale{2.5f, 2.3f, 1};
  static inline const cp::Vec3 kPopupClosedScale{0, 0, 1};
  static constexpr float kPopupScaleSpeed = 3;

  static void Describe(cp::Fields& fields);

  GameSettings* gameSettings = nullptr;
  cp::Object* popup = nullptr;
  const cp::Template* popupBox = nullptr;
  cp::Text* popupText = nullptr;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // Shows `text` in the popup, which slides in, stays `delayTime` s of game time and slides out.
  void DisplayPopup(const std::string& text, float delayTime);
  cp::Routine PopupAnimation(float t);

 private:
  cp::Ref<cp::Object> popupHandle;
};

}  // namespace catpack
