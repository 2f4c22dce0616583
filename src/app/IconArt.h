#pragma once
#include <string_view>

#include "app/DrawRect.h"
#include "app/Rgba.h"
#include "app/TextRenderer.h"
#include "app/VectorRenderer.h"

namespace cp {

// Procedural art for the UI's sprites, drawn in a screen rect (y down): panels, buttons, the icons of
// sound, music, vibration (each with an "off" form: a name containing "off" or "mute" is struck through),
// pause, settings, home, play, back, close, video, coins, fish, cats, the three cat containers, falling
// "confetti" (moving with `time`, real seconds), and "digit_N". The switches
// (sound, music, vibration) in their own colours sit on a light round button, greyed when off, so they
// read on a dimmed screen. An unknown sprite
// (or none) draws a rounded panel in its tint.
class IconArt {
 public:
  static void Draw(VectorRenderer& draw, TextRenderer& text, int layer, std::string_view sprite,
                   DrawRect rect, Rgba tint, float time = 0);
};

}  // namespace cp
