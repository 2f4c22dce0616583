#pragma once
#include <array>

#include "app/Color.h"

namespace cp {

// The game's flat colours: a warm late-afternoon city. Far things are hazy and blue, near things
// saturated; the cats and everything that matters in play stand out against both.
struct Palette {
  // Sky and light.
  static constexpr Color SkyTop = Rgb(0x8FD3F4);
  static constexpr Color SkyHorizon = Rgb(0xFCE4C4);
  static constexpr Color Sun = Rgb(0xFFD27F);
  static constexpr Color Cloud = Rgb(0xFFFFFF);

  // City layers, far to near.
  static constexpr Color CityFar = Rgb(0xB7C9E2);
  static constexpr Color CityMid = Rgb(0x8EA6C9);
  static constexpr Color CityNear = Rgb(0x5D7398);
  static constexpr Color WindowLit = Rgb(0xFFE9A8);
  static constexpr Color WindowDark = Rgb(0x46587A);
  static constexpr Color Tree = Rgb(0x6BBF59);

  // The running surface.
  static constexpr Color GroundTop = Rgb(0x9A8C98);
  static constexpr Color Ground = Rgb(0x4A4E69);
  static constexpr Color GroundDeep = Rgb(0x22223B);
  static constexpr Color Railing = Rgb(0xC9ADA7);

  // Cats.
  static constexpr Color FurGinger = Rgb(0xF4A259);
  static constexpr Color FurCream = Rgb(0xF6E7CB);
  static constexpr Color FurGrey = Rgb(0x9AA5B1);
  static constexpr Color FurBlack = Rgb(0x3D3B40);
  static constexpr Color FurWhite = Rgb(0xFAFAFA);
  static constexpr Color FurTabby = Rgb(0xB5835A);
  static constexpr Color CatNose = Rgb(0xF7A1B0);
  static constexpr Color CatEye = Rgb(0x3A7D44);
  static constexpr Color Outline = Rgb(0x2B2D42);
  static constexpr std::array<Color, 6> Furs = {FurGinger, FurCream, FurGrey, FurBlack, FurWhite, FurTabby};

  // Hazards, pickups and containers.
  static constexpr Color Bomb = Rgb(0x2B2D42);
  static constexpr Color Fuse = Rgb(0xE76F51);
  static constexpr Color Spark = Rgb(0xFFD166);
  static constexpr Color Drone = Rgb(0x6C757D);
  static constexpr Color DroneLight = Rgb(0xEF476F);
  static constexpr Color Scooter = Rgb(0xE63946);
  static constexpr Color Coin = Rgb(0xFFC93C);
  static constexpr Color CoinShine = Rgb(0xFFF1B5);
  static constexpr Color Fish = Rgb(0x4CC9F0);
  static constexpr Color Cardboard = Rgb(0xC8A27A);
  static constexpr Color Bin = Rgb(0x2A9D8F);
  static constexpr Color Cage = Rgb(0x8D99AE);

  // Interface.
  static constexpr Color Panel = Rgb(0xFFF8EC);
  static constexpr Color PanelShadow = Color{0, 0, 0, 64};
  static constexpr Color Dim = Color{0, 0, 0, 140};
  static constexpr Color ButtonPrimary = Rgb(0xFF8C42);
  static constexpr Color ButtonSecondary = Rgb(0x5CA4A9);
  static constexpr Color ButtonDisabled = Rgb(0xBFC0C0);
  static constexpr Color TextDark = Rgb(0x2B2D42);
  static constexpr Color TextLight = Rgb(0xFFFFFF);
  static constexpr Color Accent = Rgb(0xEF476F);
  static constexpr Color Warning = Rgb(0xE63946);
};

}  // namespace cp
