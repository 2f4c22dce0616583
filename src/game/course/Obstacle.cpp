#include "game/course/Obstacle.h"

#include <string>

#include "game/SceneLookup.h"
#include "game/session/GameSettings.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace catpack {

void Obstacle::OnCreate() {
  hitText = FindComponentNamed<cp::Text>(GetObject(), "HitText");
  gameSettings = FindComponentNamed<GameSettings>(GetObject(), "GameSettings");
}

void Obstacle::OnPhysicsStep() {
  // Looked up again each step: the label may be swapped while the obstacle lives.
  hitText = GetWorld().FindComponent<cp::Text>("HitText");
  if (hitText && gameSettings) hitText->text = std::to_string(gameSettings->numberOfCatboxHit);
}

}  // namespace catpack
