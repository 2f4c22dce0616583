/*
 * Moves a piece by the shared run speed, read anew each frame so that speed changes take effect at
 * once.
 */
#include "game/course/ScrollingPiece.h"

#include "game/SceneLookup.h"
#include "game/session/GameSettings.h"
#include "platform/core/World.h"

namespace catpack {

void ScrollingPiece::OnCreate() {
  gameSettings = FindComponentNamed<GameSettings>(GetObject(), "GameSettings");
}

void ScrollingPiece::OnFrame() {
  // Without GameSettings the piece stands still and is not removed.
  if (!gameSettings) return;
  cp::Object& self = GetObject();
  self.Translate({-gameSettings->currentSpeed * GetWorld().clock.delta, 0, 0});
  if (self.Position().x < removeBelowX) GetWorld().Destroy(self);
}

}  // namespace catpack
