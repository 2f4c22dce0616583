/*
 * Tracks the pack's last cat every frame and sets its run speed from trigger contacts: 0 when a
 * cat's box enters, the released speed when one leaves.
 */
#include "game/player/Square.h"

#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace catpack {

void Square::OnCreate() {
  playerManager = GetWorld().FindComponent<PlayerManager>("PlayerManager");
}

void Square::OnFrame() {
  if (!playerManager || playerManager->cloneList.empty()) return;
  cp::Object* last = playerManager->cloneList.back();
  // Pointer and handle are stored together, so the handle always vouches for this same cat. An
  // empty pack leaves both as they were.
  player = last->Get<PlayerController>();
  playerObject = last->Handle();
}

void Square::OnTriggerBegin(cp::Collider& other) {
  if (IsCatBox(other)) SetSpeed(0);
}

void Square::OnTriggerEnd(cp::Collider& other) {
  if (IsCatBox(other)) SetSpeed(kReleasedSpeed);
}

bool Square::IsCatBox(const cp::Collider& other) {
  // Both tests must hold, so a collider of another shape on a "Player" object changes nothing.
  return other.Kind() == cp::ColliderKind::Box && other.GetObject().tag == "Player";
}

void Square::SetSpeed(float speed) {
  if (player && playerObject) player->playerSpeed = speed;
}

}  // namespace catpack
