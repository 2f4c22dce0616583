/*
 * Gathers compile-time colours as static members, so drawing code can use them without an instance
 * or any setup. Related shades are derived where they are drawn, through Towards and WithAlpha, so
 * changing a base colour here also shifts the rims, flaps and fades built on it.
 */
#pragma once
#include <array>

#include "app/Rgba.h"

namespace cp {

// The game's flat colours: a warm late-afternoon city. Far things are hazy and blue, near things
// saturated; the cats and everything that matters in play stand out against both.
struct Palette {
  // Sky and light.
  static constexpr Rgba SkyTop = Rgb(0x8FD3F4);
  static constexpr Rgba SkyHorizon = Rgb(0xFCE4C4);
  static constexpr Rgba Sun = Rgb(0xFFD27F);
  static constexpr Rgba Cloud = Rgb(0xFFFFFF);

  // City layers, far to near.
  static constexpr Rgba CityFar = Rgb(0xB7C9E2);
  static constexpr Rgba CityMid = Rgb(0x8EA6C9);
  static constexpr Rgba CityNear = Rgb(0x5D7398);
  static constexpr Rgba WindowLit = Rgb(0xFFE9A8);
  static constexpr Rgba WindowDark = Rgb(0x46587A);
  static constexpr Rgba Tree = Rgb(0x6BBF59);

  // The running surface.
  static constexpr Rgba GroundTop = Rgb(0x9A8C98);
  static constexpr Rgba Ground = Rgb(0x4A4E69);
  static constexpr Rgba GroundDeep = Rgb(0x22223B);
  static constexpr Rgba Railing = Rgb(0xC9ADA7);

  // Cats.
  static constexpr Rgba FurGinger = Rgb(0xF4A259);
  static constexpr Rgba FurCream = Rgb(0xF6E7CB);
  static constexpr Rgba FurGrey = Rgb(0x9AA5B1);
  static constexpr Rgba FurBlack = Rgb(0x3D3B40);
  static constexpr Rgba FurWhite = Rgb(0xFAFAFA);
  static constexpr Rgba FurTabby = Rgb(0xB5835A);
  static constexpr Rgba CatNose = Rgb(0xF7A1B0);
  static constexpr Rgba CatEye = Rgb(0x3A7D44);
  // Bomb and TextDark repeat this value as separate constants, so changing one leaves the others
  // as they are.
  static constexpr Rgba Outline = Rgb(0x2B2D42);
  // Must follow the six colours it lists, since a constant initialiser can only use members
  // already declared. The size is written out, so a further fur means raising it too.
  static constexpr std::array<Rgba, 6> Furs = {FurGinger, FurCream, FurGrey, FurBlack, FurWhite, FurTabby};

  // Hazards, pickups and containers.
  static constexpr Rgba Bomb = Rgb(0x2B2D42);
  static constexpr Rgba Fuse = Rgb(0xE76F51);
  static constexpr Rgba Spark = Rgb(0xFFD166);
  static constexpr Rgba Drone = Rgb(0x6C757D);
  static constexpr Rgba DroneLight = Rgb(0xEF476F);
  static constexpr Rgba Scooter = Rgb(0xE63946);
  static constexpr Rgba Coin = Rgb(0xFFC93C);
  static constexpr Rgba CoinShine = Rgb(0xFFF1B5);
  static constexpr Rgba Fish = Rgb(0x4CC9F0);
  static constexpr Rgba Cardboard = Rgb(0xC8A27A);
  static constexpr Rgba Bin = Rgb(0x2A9D8F);
  static constexpr Rgba Cage = Rgb(0x8D99AE);

  // Interface.
  static constexpr Rgba Panel = Rgb(0xFFF8EC);
  // The fourth value is alpha out of 255: 64 is about a quarter opaque, and the 140 of Dim about
  // 55%.
  static constexpr Rgba PanelShadow = Rgba{0, 0, 0, 64};
  static constexpr Rgba Dim = Rgba{0, 0, 0, 140};
  static constexpr Rgba ButtonPrimary = Rgb(0xFF8C42);
  static constexpr Rgba ButtonSecondary = Rgb(0x5CA4A9);
  static constexpr Rgba ButtonDisabled = Rgb(0xBFC0C0);
  static constexpr Rgba TextDark = Rgb(0x2B2D42);
  static constexpr Rgba TextLight = Rgb(0xFFFFFF);
  static constexpr Rgba Accent = Rgb(0xEF476F);
  // Drawn translucent for the loss flash and opaque for the strike across a switched-off icon, so
  // it has to stand out in both uses.
  static constexpr Rgba Warning = Rgb(0xE63946);
};

}  // namespace cp
