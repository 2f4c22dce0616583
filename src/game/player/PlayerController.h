#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace cp {
class BoxCollider;
class Collider;
class Fields;
class Object;
class RigidBody;
class SkeletonAnimation;
class TrackEntry;
struct Touch;
}  // namespace cp

namespace catpack {

class GameSettings;
class PlayerManager;

// One cat: ground check, animation state, touch handling with hold and release, forward run to its place in
// the formation, the jump impulses and death. The lead is the scene object "Player"; followers come from the
// cat templates.
class PlayerController : public cp::Component {
 public:
  static void Describe(cp::Fields& fields);

  cp::RigidBody* rb = nullptr;
  cp::BoxCollider* catCollider = nullptr;
  float jumpForce = 0;
  cp::Vec2 firstTouchPosition;
  static constexpr float TOUCH_DISTANCE = 200;  // screen pixels a held touch may wander
  bool isGrounded = false;
  cp::Object* feetPos = nullptr;
  float checkRadius = 0;
  int whatIsGround = 0;  // layer mask
  float jumpTimeCounter = 0;
  float jumpTime = 0;
  bool isJumping = false;
  bool isDead = false;
  float t = 0;  // jump delay, seconds (its absolute value is waited): 0 for the lead, negative for followers
  PlayerManager* playerManager = nullptr;
  GameSettings* gameSettings = nullptr;
  float playerSpeed = 3;
  float xPos = -8;
  bool isRevived = false;
  bool isAppearing = true;
  cp::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string run, jumpUp, jumpDown, die, appear;  // animation names
  std::string currentState;
  std::string currentAnimation;
  float timeScaleOfRunAnim = 1.3f;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerBegin(cp::Collider& other) override;

  void SetAnimation(const std::string& animation, bool loop, float timeScale);
  void SetCharacterState(const std::string& state);
  void AnimationEntry_Complete(const cp::TrackEntry& entry);

  cp::Routine Jumping();
  cp::Routine DestroyCats();
  cp::Routine AppearThenRun();

 private:
  void ReportMissingParts() const;
  void CheckGround();
  void HandleTouch(const cp::Touch& touch);
  void RunForward();
  void SetColliderShape(cp::Vec2 offset, cp::Vec2 size);
};

}  // namespace catpack
