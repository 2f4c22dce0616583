/*
 * Turns changes in the pack into short-lived marks, a screen flash and a jump sound. Update
 * compares the current clone count and the lead's state with those remembered from the previous
 * call, so it should run once a frame, and Draw only shows what Update left. Timers run before the
 * search for the manager, so effects fade out even when it is gone.
 */
#include "app/PackFeedback.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/Palette.h"
#include "game/audio/SFXManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "platform/audio/AudioSource.h"

namespace catpack {
namespace {

constexpr float kMarkSeconds = 0.9f, kFlashSeconds = 0.35f;
constexpr cp::Vec2 kMarkStart{1645, 175};  // just under the pack-size counter
constexpr float kMarkRise = 90;            // reference pixels over a mark's life
constexpr float kJumpVolume = 0.5f;

}  // namespace

void PackFeedback::Update(const cp::World& world, float realSeconds) {
  for (Mark& mark : marks) mark.age += realSeconds;
  std::erase_if(marks, [](const Mark& mark) { return mark.age >= kMarkSeconds; });
  flash = std::max(0.0f, flash - realSeconds);
  const cp::Object* object = world.Find("PlayerManager");
  const auto* manager = object ? object->Get<PlayerManager>() : nullptr;
  if (!manager) {
    pack = nullptr;
    return;
  }
  std::size_t now = manager->cloneList.size();
  if (object != pack) {  // a new run: its first count is no change
    pack = object;
    size = now;
    leadJumping = false;
  }
  if (now != size) {
    // Converted before subtracting, since unsigned sizes would wrap on a loss. Going from 5 to 3
    // gives one mark, "-2", whose sign comes from to_string.
    int change = int(now) - int(size);
    marks.push_back({(change > 0 ? "+" : "") + std::to_string(change), change > 0});
    if (change < 0) flash = kFlashSeconds;
    size = now;
  }
  const auto* lead = now > 0 ? manager->cloneList.front()->Get<PlayerController>() : nullptr;
  bool jumping = lead && lead->currentState == "Jump_Up";
  // Sounds only on the step into the state, not on each frame spent in it.
  if (jumping && !leadJumping && SFXManager::sfxInstance && SFXManager::sfxInstance->Audio)
    SFXManager::sfxInstance->Audio->PlayOneShot("jump", kJumpVolume);
  leadJumping = jumping;
}

void PackFeedback::Draw(cp::VectorRenderer& draw, cp::TextRenderer& text) const {
  draw.SetSpace(cp::Space::Screen);
  draw.SetModel({});
  if (flash > 0) {
    // Fades linearly from 150: with half the time left, alpha is 75.
    auto alpha = std::uint8_t(std::lround(150 * flash / kFlashSeconds));
    cp::Rgba red = cp::Palette::Warning.WithAlpha(alpha);
    constexpr float kEdge = 48, kWidth = 1920, kHeight = 1080;
    draw.FillRect(kLayer, {0, 0, kWidth, kEdge}, red);
    draw.FillRect(kLayer, {0, kHeight - kEdge, kWidth, kEdge}, red);
    // The side strips stop short of the corners, where overlapping translucent red would look
    // darker.
    draw.FillRect(kLayer, {0, kEdge, kEdge, kHeight - 2 * kEdge}, red);
    draw.FillRect(kLayer, {kWidth - kEdge, kEdge, kEdge, kHeight - 2 * kEdge}, red);
  }
  for (const Mark& mark : marks) {
    float life = mark.age / kMarkSeconds;
    // Opaque for the first two thirds of its life, then fading: at life 0.8 alpha is 255 * 0.6 =
    // 153. Update drops marks at life 1, which keeps this from going negative.
    auto alpha = std::uint8_t(std::lround(255 * std::min(1.0f, 3 * (1 - life))));
    cp::Rgba ink = (mark.gain ? cp::Rgb(0x7BE07B) : cp::Rgb(0xFF6B6B)).WithAlpha(alpha);
    cp::Vec2 at = kMarkStart - cp::Vec2{0, kMarkRise * life};
    // The offset dark copy goes first, so it lies behind the coloured text as a shadow.
    text.Draw(draw, kLayer, mark.text, 60, cp::Palette::Outline.WithAlpha(alpha), at + cp::Vec2{3, 3});
    text.Draw(draw, kLayer, mark.text, 60, ink, at);
  }
}

}  // namespace catpack
