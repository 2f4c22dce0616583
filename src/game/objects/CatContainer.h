#pragma once
#include <string>

#include "game/objects/ContainerKind.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace cp {
class Collider;
class Fields;
class Object;
class SkeletonAnimation;
class Text;
}  // namespace cp

namespace catpack {

// A cat container (box, bin, cage): it breaks open when enough cat contacts touch containers of its kind at
// once, counted in one counter per kind in GameSettings, and then releases its cats into the pack once,
// shrinks its popup away and switches its colliders off. The kind's counter widget shows the count and,
// when it breaks, how many cats it gives.
class CatContainer : public cp::Component {
 public:
  static constexpr float kRemoveLeftOfX = -23;
  static constexpr float kBreakDelay = 0.3f;

  cp::Object* popup = nullptr;
  cp::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string idle;
  std::string destroyed;
  std::string currentAnimation;
  std::string currentState;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerBegin(cp::Collider& other) override;
  void OnTriggerEnd(cp::Collider& other) override;

  // Starts `animation` on track 0 unless it is the one last started.
  void SetAnimation(const std::string& animation, bool loop, float timeScale);
  // "destroyed" plays the break animation once; any other text loops the idle animation.
  void SetObstacleState(const std::string& state);

  const ContainerKind& Kind() const { return kind; }

 protected:
  explicit CatContainer(const ContainerKind& kind) : kind(kind) {}
  // The fields every kind shares; the popup field is named after the kind.
  static void DescribeCommon(cp::Fields& fields, const char* popupField);

 private:
  int& Counter();
  void ShowCount();
  cp::Routine ChangeHitText();
  cp::Routine DestroyContainer();
  void Release();
  void ShrinkPopup();
  void SwitchOffColliders();

  const ContainerKind& kind;
  cp::Text* hitText = nullptr;
  GameSettings* gameSettings = nullptr;
  PlayerManager* playerManager = nullptr;
  bool flagHitText = true;  // the widget follows the counter
  bool spawning = true;     // the cats have not been released yet
  int detachedCounter = 0;  // counts alone when the scene has no GameSettings (logged at creation)
};

}  // namespace catpack
