/*
 * Starts a moving hazard's sound on its first visible frame and removes the hazard past its limit.
 * The limit is tested every frame, whether or not the sound has started, through a virtual call
 * that subclasses can extend.
 */
#include "game/objects/OnScreenHazard.h"

#include "game/audio/SFXManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace catpack {

void OnScreenHazard::OnCreate() {
  m_renderer = Get<cp::Renderer>();
  m_camera = cp::Camera::Main(GetWorld());
  ownAudio = Get<cp::AudioSource>();
}

void OnScreenHazard::OnFrame() {
  if (sfxIsPlaying) CheckVisibility();
  if (PastRemovalLimit(GetObject().Position())) GetWorld().Destroy(GetObject());
}

void OnScreenHazard::CheckVisibility() {
  if (!OnScreen()) return;
  const SFXManager* sfx = SFXManager::sfxInstance;
  if (sfx && sfx->sfxToggle && ownAudio) ownAudio->Play();
  sfxIsPlaying = false;
}

bool OnScreenHazard::OnScreen() const {
  // Without a camera or renderer the hazard counts as off screen, so its sound stays unplayed and
  // the check repeats.
  if (!m_camera || !m_renderer) return false;
  const cp::Vec2 screen = m_camera->WorldToScreen(GetObject().Position());
  return screen.x > 0 && screen.y > 0 && screen.x < m_camera->PixelWidth() &&
         screen.y < m_camera->PixelHeight() && m_renderer->IsVisible();
}

}  // namespace catpack
