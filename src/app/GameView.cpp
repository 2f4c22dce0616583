#include "app/GameView.h"

#include "app/WorldView.h"
#include "game/session/GameSettings.h"

namespace catpack {

float GameView::ScrollSpeed(const cp::World& world) {
  if (const cp::Object* hub = world.Find("GameSettings"))
    if (const auto* settings = hub->Get<GameSettings>()) return settings->currentSpeed;
  return 1.0f;
}

void GameView::Draw(cp::World& world, cp::AnimationSystem& animation, cp::AdOverlay& overlay,
                    double realSeconds, const cp::Affine2& fit) {
  bool home = world.Find("GameSettings") == nullptr;
  scroll += ScrollSpeed(world) * (home ? float(realSeconds) : world.clock.delta);
  time += float(realSeconds);
  draw.PrepareFor(renderer);
  draw.SetFit(fit);
  cp::WorldView::Draw(draw, text, world, &animation, time);
  ui.Draw(world);
  feedback.Update(world, float(realSeconds));
  feedback.Draw(draw, text);
  overlay.Draw(draw, text);
  // Collected last though it lies below everything: while the scene paints a sky of its own over the
  // whole screen (a run does), the city behind is neither drawn nor painted into its tiles.
  if (!draw.Covers(renderer)) backdrop.Draw(draw, scroll);
  draw.Flush(renderer);
  text.EndFrame();
}

}  // namespace catpack
