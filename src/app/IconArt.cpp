/*
 * Draws interface art from simple shapes and text. Draw lowercases the sprite name, sends "digit_"
 * names to the text renderer, and otherwise takes the first kIcons entry whose keyword occurs in
 * the name. The match is packed into an Icon and handed to its painter, with a disc drawn before
 * it and a strike after it where needed; a name that matches nothing becomes a plain rectangle.
 * Painters place shapes as fractions of a radius around the centre, and later shapes cover earlier
 * ones, so call order is part of each picture. Nothing is kept between calls: Confetti moves
 * purely as a function of the time passed in.
 */
#include "app/IconArt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "app/Palette.h"

namespace cp {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kScreenWidth = 1920, kScreenHeight = 1080;

// Everything a painter needs for one drawing. It holds references to the renderers, so it must not
// outlive the Draw call that builds it.
struct Icon {
  VectorRenderer& draw;
  TextRenderer& text;
  int layer;
  Vec2 c;   // centre
  float r;  // half the shorter side
  // Painters with fixed palette colours, such as CoinIcon and CatIcon, ignore this, so a tint does
  // not recolour them.
  Rgba ink;
  DrawRect rect;
  float time;  // real seconds, for the icons that move
};

void Speaker(const Icon& i) {
  float r = i.r * 0.7f;
  i.draw.FillRect(i.layer, {i.c.x - r, i.c.y - r * 0.3f, r * 0.45f, r * 0.6f}, i.ink);
  // The cone starts at -0.6r while the box ends at -0.55r; the small overlap keeps a seam from
  // showing between them.
  const Vec2 cone[] = {{i.c.x - r * 0.6f, i.c.y - r * 0.3f},
                       {i.c.x, i.c.y - r * 0.8f},
                       {i.c.x, i.c.y + r * 0.8f},
                       {i.c.x - r * 0.6f, i.c.y + r * 0.3f}};
  i.draw.Polygon(i.layer, cone, i.ink);
  for (float wave : {0.45f, 0.8f}) {
    std::array<Vec2, 9> arc;
    for (int k = 0; k < 9; ++k) {
      // Nine points sweep 90 degrees centred on the right: k = 0 gives -45 degrees, k = 4 gives 0
      // and k = 8 gives +45. The divisor is the point count less one, so both ends are reached.
      float a = -kPi / 4 + kPi / 2 * float(k) / 8;
      arc[std::size_t(k)] = i.c + Vec2{std::cos(a), std::sin(a)} * (r * wave) + Vec2{r * 0.15f, 0};
    }
    i.draw.Polyline(i.layer, arc, r * 0.12f, i.ink);
  }
}

void Note(const Icon& i) {
  float r = i.r * 0.7f;
  // The right head sits 0.15r higher than the left, and stems and beam are measured from the
  // heads, so moving a head carries its stem and its end of the beam along.
  Vec2 left = i.c + Vec2{-r * 0.45f, r * 0.55f}, right = i.c + Vec2{r * 0.55f, r * 0.4f};
  i.draw.Ellipse(i.layer, left, {r * 0.3f, r * 0.22f}, i.ink);
  i.draw.Ellipse(i.layer, right, {r * 0.3f, r * 0.22f}, i.ink);
  i.draw.Line(i.layer, left + Vec2{r * 0.26f, 0}, left + Vec2{r * 0.26f, -r * 1.2f}, r * 0.12f, i.ink);
  i.draw.Line(i.layer, right + Vec2{r * 0.26f, 0}, right + Vec2{r * 0.26f, -r * 1.2f}, r * 0.12f, i.ink);
  // The beam slants more steeply than the heads. Its left end spans 0.95r to 1.25r above the left
  // head and its right end 1.1r to 1.4r above the right one, so both stems, 1.2r long, end inside
  // it.
  const Vec2 beam[] = {left + Vec2{r * 0.2f, -r * 1.25f}, right + Vec2{r * 0.32f, -r * 1.4f},
                       right + Vec2{r * 0.32f, -r * 1.1f}, left + Vec2{r * 0.2f, -r * 0.95f}};
  i.draw.Polygon(i.layer, beam, i.ink);
}

void Phone(const Icon& i) {
  float r = i.r * 0.7f;
  i.draw.RoundedRect(i.layer, {i.c.x - r * 0.4f, i.c.y - r * 0.8f, r * 0.8f, r * 1.6f}, r * 0.15f, i.ink);
  // The screen is painted over the body in the panel colour, which looks like a cut-out on the
  // switched-on disc of the same colour.
  i.draw.RoundedRect(i.layer, {i.c.x - r * 0.28f, i.c.y - r * 0.6f, r * 0.56f, r * 1.1f}, r * 0.05f,
                     Palette::Panel);
  for (float side : {-1.0f, 1.0f})
    for (float k : {0.0f, 1.0f}) {
      // Two chevrons on each side, at 0.6r and 0.8r from the centre. Multiplying by side mirrors
      // them, so the tips bend outwards on both sides and the outermost reaches 0.9r.
      float x = i.c.x + side * r * (0.6f + 0.2f * k);
      i.draw.Line(i.layer, {x, i.c.y - r * 0.4f}, {x + side * r * 0.1f, i.c.y}, r * 0.08f, i.ink);
      i.draw.Line(i.layer, {x + side * r * 0.1f, i.c.y}, {x, i.c.y + r * 0.4f}, r * 0.08f, i.ink);
    }
}

void Pause(const Icon& i) {
  float r = i.r * 0.6f;
  // The bars cover -0.7r to -0.2r and 0.2r to 0.7r, which leaves a centred gap of 0.4r.
  i.draw.RoundedRect(i.layer, {i.c.x - r * 0.7f, i.c.y - r, r * 0.5f, 2 * r}, r * 0.1f, i.ink);
  i.draw.RoundedRect(i.layer, {i.c.x + r * 0.2f, i.c.y - r, r * 0.5f, 2 * r}, r * 0.1f, i.ink);
}

void Gear(const Icon& i) {
  float r = i.r * 0.65f;
  for (int k = 0; k < 8; ++k) {
    float a = kPi / 4 * float(k);
    Vec2 d{std::cos(a), std::sin(a)};
    // Teeth run from 0.5r to r. The disc drawn next has radius 0.75r and hides their inner ends,
    // leaving a quarter of r standing out; the hub hole has to come last.
    i.draw.Line(i.layer, i.c + d * (r * 0.5f), i.c + d * r, r * 0.35f, i.ink);
  }
  i.draw.Circle(i.layer, i.c, r * 0.75f, i.ink);
  i.draw.Circle(i.layer, i.c, r * 0.3f, Palette::Panel);
}

void Home(const Icon& i) {
  float r = i.r * 0.7f;
  const Vec2 roof[] = {{i.c.x, i.c.y - r}, {i.c.x + r, i.c.y}, {i.c.x - r, i.c.y}};
  i.draw.Polygon(i.layer, roof, i.ink);
  i.draw.FillRect(i.layer, {i.c.x - r * 0.65f, i.c.y, r * 1.3f, r * 0.85f}, i.ink);
  // The door ends at 0.3r + 0.55r = 0.85r below the centre, level with the bottom of the wall.
  // Change one height and the other must follow.
  i.draw.FillRect(i.layer, {i.c.x - r * 0.18f, i.c.y + r * 0.3f, r * 0.36f, r * 0.55f}, Palette::Panel);
}

void Play(const Icon& i) {
  float r = i.r * 0.65f;
  // The tip reaches further right than the base does left, which puts the triangle's centre of
  // mass at about -0.07r, so it looks centred.
  const Vec2 tri[] = {{i.c.x - r * 0.6f, i.c.y - r}, {i.c.x + r, i.c.y}, {i.c.x - r * 0.6f, i.c.y + r}};
  i.draw.Polygon(i.layer, tri, i.ink);
}

void Back(const Icon& i) {
  float r = i.r * 0.6f;
  const Vec2 arrow[] = {
      {i.c.x + r * 0.4f, i.c.y - r}, {i.c.x - r * 0.6f, i.c.y}, {i.c.x + r * 0.4f, i.c.y + r}};
  i.draw.Polyline(i.layer, arrow, r * 0.3f, i.ink);
}

void Close(const Icon& i) {
  float r = i.r * 0.55f;
  i.draw.Line(i.layer, i.c + Vec2{-r, -r}, i.c + Vec2{r, r}, r * 0.3f, i.ink);
  i.draw.Line(i.layer, i.c + Vec2{-r, r}, i.c + Vec2{r, -r}, r * 0.3f, i.ink);
}

void Video(const Icon& i) {
  float r = i.r * 0.7f;
  i.draw.RoundedRect(i.layer, {i.c.x - r, i.c.y - r * 0.6f, r * 1.3f, r * 1.2f}, r * 0.2f, i.ink);
  // The lens points left and its tip stops at 0.35r, just clear of the body, whose right edge is
  // at 0.3r.
  const Vec2 lens[] = {
      {i.c.x + r * 0.35f, i.c.y}, {i.c.x + r, i.c.y - r * 0.5f}, {i.c.x + r, i.c.y + r * 0.5f}};
  i.draw.Polygon(i.layer, lens, i.ink);
}

void CoinIcon(const Icon& i) {
  // The darker disc goes first; the 0.62 face on top leaves a rim 0.18 of the icon's radius wide.
  i.draw.Circle(i.layer, i.c, i.r * 0.8f, Palette::Coin.Towards(Palette::Fuse, 0.25f));
  i.draw.Circle(i.layer, i.c, i.r * 0.62f, Palette::Coin);
  i.draw.Ellipse(i.layer, i.c + Vec2{-i.r * 0.2f, -i.r * 0.2f}, {i.r * 0.12f, i.r * 0.25f},
                 Palette::CoinShine);
}

void FishIcon(const Icon& i) {
  float r = i.r * 0.8f;
  i.draw.Ellipse(i.layer, i.c + Vec2{r * 0.1f, 0}, {r * 0.65f, r * 0.4f}, Palette::Fish);
  // The body reaches left to -0.55r, so the tail's tip at -0.45r lies inside it and the two stay
  // joined.
  const Vec2 tail[] = {
      {i.c.x - r * 0.45f, i.c.y}, {i.c.x - r, i.c.y - r * 0.45f}, {i.c.x - r, i.c.y + r * 0.45f}};
  i.draw.Polygon(i.layer, tail, Palette::Fish.Towards(Palette::Outline, 0.3f));
  i.draw.Circle(i.layer, i.c + Vec2{r * 0.45f, -r * 0.1f}, r * 0.08f, Palette::Outline);
}

void CatIcon(const Icon& i) {
  float r = i.r * 0.75f;
  Rgba fur = Palette::FurGinger;
  for (float side : {-1.0f, 1.0f}) {
    // Both base corners of an ear fall just inside the head ellipse drawn afterwards, so no gap
    // opens between ear and head.
    const Vec2 ear[] = {{i.c.x + side * r * 0.75f, i.c.y - r * 0.1f},
                        {i.c.x + side * r * 0.2f, i.c.y - r * 0.5f},
                        {i.c.x + side * r * 0.7f, i.c.y - r}};
    i.draw.Polygon(i.layer, ear, fur);
  }
  i.draw.Ellipse(i.layer, i.c + Vec2{0, r * 0.1f}, {r * 0.8f, r * 0.65f}, fur);
  for (float side : {-1.0f, 1.0f})
    i.draw.Circle(i.layer, i.c + Vec2{side * r * 0.3f, 0}, r * 0.1f, Palette::Outline);
  i.draw.Circle(i.layer, i.c + Vec2{0, r * 0.25f}, r * 0.08f, Palette::CatNose);
}

// The three cat containers of the course, as the counters show them.
void CatboxIcon(const Icon& i) {
  float r = i.r * 0.75f;
  Rgba dark = Palette::Cardboard.Towards(Palette::Outline, 0.35f);
  i.draw.FillRect(i.layer, {i.c.x - r, i.c.y - r * 0.6f, 2 * r, r * 1.5f}, Palette::Cardboard);
  // The flap's lower edge is exactly the top edge of the box, -0.6r, and narrows upwards to
  // suggest the lid seen at an angle.
  const Vec2 flap[] = {{i.c.x - r, i.c.y - r * 0.6f},
                       {i.c.x - r * 0.7f, i.c.y - r},
                       {i.c.x + r * 0.7f, i.c.y - r},
                       {i.c.x + r, i.c.y - r * 0.6f}};
  i.draw.Polygon(i.layer, flap, dark);
  i.draw.FillRect(i.layer, {i.c.x - r * 0.15f, i.c.y - r * 0.6f, r * 0.3f, r * 0.6f}, Palette::CoinShine);
}

void CatbinIcon(const Icon& i) {
  float r = i.r * 0.75f;
  const Vec2 body[] = {{i.c.x - r * 0.8f, i.c.y - r * 0.5f},
                       {i.c.x + r * 0.8f, i.c.y - r * 0.5f},
                       {i.c.x + r * 0.6f, i.c.y + r},
                       {i.c.x - r * 0.6f, i.c.y + r}};
  i.draw.Polygon(i.layer, body, Palette::Bin);
  i.draw.RoundedRect(i.layer, {i.c.x - r, i.c.y - r * 0.85f, 2 * r, r * 0.3f}, r * 0.1f,
                     Palette::Bin.Towards(Palette::Outline, 0.3f));
  for (float dx : {-0.3f, 0.0f, 0.3f})
    i.draw.Line(i.layer, {i.c.x + r * dx, i.c.y - r * 0.3f}, {i.c.x + r * dx * 0.8f, i.c.y + r * 0.8f},
                r * 0.1f, Palette::Bin.Towards(Palette::Outline, 0.45f));
}

void CatcageIcon(const Icon& i) {
  float r = i.r * 0.75f;
  Rgba bar = Palette::Cage.Towards(Palette::TextLight, 0.3f);
  i.draw.FillRect(i.layer, {i.c.x - r, i.c.y - r * 0.8f, 2 * r, r * 0.2f}, bar);
  i.draw.FillRect(i.layer, {i.c.x - r, i.c.y + r * 0.7f, 2 * r, r * 0.2f}, bar);
  for (int k = 0; k < 5; ++k) {
    // Five bars spaced 0.45r apart, at -0.9r, -0.45r, 0, 0.45r and 0.9r. Changing the count means
    // changing the spacing too, or the bars no longer fill the frame evenly.
    float x = i.c.x - r * 0.9f + r * 0.45f * float(k);
    i.draw.FillRect(i.layer, {x - r * 0.06f, i.c.y - r * 0.7f, r * 0.12f, r * 1.4f}, bar);
  }
  i.draw.Ring(i.layer, {i.c.x, i.c.y - r * 0.95f}, r * 0.18f, r * 0.08f, bar);
}

// 0..1 from an integer, the same every frame.
float Hash(int n, int salt) {
  // Unsigned arithmetic wraps by definition, which the mixing relies on. The salt gives one piece
  // several unrelated values. Hash(0, 1) starts as 40503, becomes 40502 after the shift, and its
  // product ends in 186, so the result is 0.186. The largest possible result is 0.999.
  auto x = std::uint32_t(n) * 2654435761u ^ std::uint32_t(salt) * 40503u;
  x ^= x >> 15;
  x *= 2246822519u;
  return float(x % 1000) / 1000.0f;
}

// Paper pieces tumbling down through the whole rect, for a new best.
void Confetti(const Icon& i) {
  constexpr Rgba kColours[] = {Palette::Coin, Palette::Accent, Palette::Fish, Palette::Tree,
                               Palette::ButtonPrimary};
  const DrawRect& area = i.rect;
  for (int k = 0; k < 48; ++k) {
    float fall = 0.25f + 0.3f * Hash(k, 1);  // rects a second
    // The fraction wraps a piece from the bottom back to the top. Starting at 0.7 and falling 0.3
    // a second, it stands at 1.3 after two seconds, which becomes 0.3. Speeds of 0.25 to 0.55 take
    // roughly 4 to 1.8 seconds per pass.
    float y = std::fmod(Hash(k, 2) + i.time * fall, 1.0f);
    // The sway is at most 3% of the width either way, so a piece near a side can drift slightly
    // outside the rect.
    float x = Hash(k, 3) + 0.03f * std::sin(i.time * 3 + float(k));
    Vec2 centre{area.x + area.w * x, area.y + area.h * y};
    float angle = i.time * (2 + 3 * Hash(k, 4)) + float(k), size = 7 + 6 * Hash(k, 5);
    // Halving the vertical part shortens a piece as it turns upright, which reads as tumbling in
    // depth. across is along turned by 90 degrees and scaled to 0.6. Sizes are in pixels and do
    // not grow with the rect.
    Vec2 along{std::cos(angle) * size, std::sin(angle) * size * 0.5f},
        across{-along.y * 0.6f, along.x * 0.6f};
    const Vec2 piece[] = {centre - along - across, centre + along - across, centre + along + across,
                          centre - along + across};
    // The 5 is the length of kColours and must change with it.
    i.draw.Polygon(i.layer, piece, kColours[k % 5]);
  }
}

void Strike(const Icon& i) {
  i.draw.Line(i.layer, i.c + Vec2{-i.r * 0.75f, -i.r * 0.75f}, i.c + Vec2{i.r * 0.75f, i.r * 0.75f},
              i.r * 0.14f, Palette::Warning);
}

using Painter = void (*)(const Icon&);
// Keywords must be lower case, because they are searched for in a lowercased name.
struct Entry {
  const char* keyword;
  Painter painter;
  bool onButton = false;  // a switch: drawn on a light round button, which the dimmed panels need
};
// Order matters, since the first keyword found wins. "catbox", "catbin" and "catcage" stand before
// "cat", which all three contain and which would otherwise claim them.
constexpr Entry kIcons[] = {
    {"sfx", Speaker, true},  {"sound", Speaker, true}, {"music", Note, true}, {"bgm", Note, true},
    {"vibrat", Phone, true}, {"pause", Pause},         {"setting", Gear},     {"home", Home},
    {"play", Play},          {"back", Back},           {"close", Close},      {"video", Video},
    {"revive", Video},       {"coin", CoinIcon},       {"fish", FishIcon},    {"catbox", CatboxIcon},
    {"catbin", CatbinIcon},  {"catcage", CatcageIcon}, {"cat", CatIcon},      {"confetti", Confetti},
};

// The light disc under a switch icon; a switched-off one is greyed, and struck through on top.
void SwitchButton(const Icon& i, bool off) {
  // The shadow's lower edge is at 1.04r and the disc's at 0.95r, so a thin crescent shows below;
  // at the top the disc covers it.
  i.draw.Circle(i.layer, i.c + Vec2{0, i.r * 0.06f}, i.r * 0.98f, Palette::PanelShadow);
  i.draw.Circle(i.layer, i.c, i.r * 0.95f, off ? Palette::ButtonDisabled : Palette::Panel);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters: tolower is undefined for negative values, which a plain char can hold for
  // bytes above 127.
  for (char& ch : out) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace

void IconArt::Draw(VectorRenderer& draw, TextRenderer& text, int layer, std::string_view sprite,
                   DrawRect rect, Rgba tint, float time) {
  std::string name = Lower(sprite);
  Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
  // fabs keeps the radius positive for a rect with negative width or height; the centre above is
  // right for those as well.
  float r = std::min(std::fabs(rect.w), std::fabs(rect.h)) / 2;
  // rfind with position 0 can only match at the start, so this is a prefix test. The text is
  // whatever follows the six characters: "digit_7" draws "7".
  if (name.rfind("digit_", 0) == 0) {
    // The floor of 8 covers very flat rects: a height of 5 would give int(4.5) = 4.
    int size = std::max(8, int(rect.h * 0.9f));
    text.Draw(draw, layer, name.substr(6), size, tint, centre);
    return;
  }
  for (const Entry& entry : kIcons) {
    if (name.find(entry.keyword) == std::string::npos) continue;
    // A white tint means "the icon's own colours": dark ink on the light interface.
    bool ownColours = tint == Rgba{255, 255, 255, 255};
    Rgba ink = ownColours ? Palette::TextDark : tint;
    Icon icon{draw, text, layer, centre, r, ink, rect, time};
    // Looked for anywhere in the name and for every entry, not just the switches. "SFX_Off" finds
    // the speaker through "sfx" and is then struck through.
    bool off = name.find("off") != std::string::npos || name.find("mute") != std::string::npos;
    // A tinted switch gets no disc, but the strike below still applies to it.
    if (entry.onButton && ownColours) SwitchButton(icon, off);
    entry.painter(icon);
    if (off) Strike(icon);
    return;
  }
  // A plain image over the whole screen is a dim behind a panel: square, to the screen's corners.
  bool wholeScreen =
      rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= kScreenWidth && rect.y + rect.h >= kScreenHeight;
  // The corner grows with the rect up to 24. A 100 by 60 rect has r = 30 and gets 10.5; the cap
  // takes over once the shorter side passes about 137.
  draw.RoundedRect(layer, rect, wholeScreen ? 0 : std::min(24.0f, r * 0.35f), tint);
}

}  // namespace cp
