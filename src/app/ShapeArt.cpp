/*
 * Draws game objects from simple shapes, picked by words in their name. Find lower-cases the name,
 * takes the first table entry whose keyword it contains and returns that entry's painter, with a
 * plain rectangle as the fallback; Known runs the same lookup to tell whether the name has a
 * picture of its own. A painter gets everything through its Context and keeps no state, so the
 * animated ones work from the context's time alone. Drawings are centred on the origin with y
 * upwards, and later shapes cover earlier ones.
 */
#include "app/ShapeArt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "app/Palette.h"

namespace cp {
namespace {

using Context = ShapeArt::Context;

// The box of the drawing: half extents.
Vec2 Half(const Context& c) {
  return c.size * 0.5f;
}

DrawRect Box(Vec2 centre, Vec2 size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Opaque white stands for no tint, and painters with colours of their own then use those; such an
// object cannot be tinted pure white.
bool Tinted(Rgba tint) {
  return !(tint == Rgba{255, 255, 255, 255});
}

void PlainRect(const Context& c) {
  c.draw.FillRect(c.layer, Box({}, c.size), c.tint);
}

void PlainCircle(const Context& c) {
  c.draw.Ellipse(c.layer, {}, Half(c), c.tint);
}

void Ground(const Context& c) {
  Vec2 h = Half(c);
  // A fifth of the height, up to 0.45: a block 1 high gets a strip of 0.2, one 4 high gets 0.45.
  float top = std::min(0.45f, c.size.y * 0.2f);
  c.draw.VerticalGradient(c.layer, {-h.x, -h.y, c.size.x, c.size.y - top}, Palette::GroundDeep,
                          Palette::Ground);
  // The tint recolours only this strip; the earth below keeps its gradient.
  c.draw.FillRect(c.layer, {-h.x, h.y - top, c.size.x, top}, Tinted(c.tint) ? c.tint : Palette::GroundTop);
  // Paving joints along the top strip.
  for (float x = -h.x + 1.5f; x < h.x; x += 3)
    c.draw.Line(c.layer, {x, h.y - top}, {x, h.y - top * 0.2f}, 0.08f, Palette::Ground);
}

void Hole(const Context& c) {
  Vec2 h = Half(c);
  c.draw.VerticalGradient(c.layer, Box({}, c.size), Rgb(0x0B0B18), Palette::GroundDeep);
  c.draw.Line(c.layer, {-h.x, h.y}, {h.x, h.y}, 0.12f, Palette::Warning);
}

void Platform(const Context& c) {
  Vec2 h = Half(c);
  Rgba body = Tinted(c.tint) ? c.tint : Palette::Ground;
  // The radius stays within half the height, so a platform 0.3 high gets 0.15, not 0.2.
  c.draw.RoundedRect(c.layer, Box({}, c.size), std::min(0.2f, h.y), body);
  c.draw.FillRect(c.layer,
                  {-h.x, h.y - std::min(0.3f, c.size.y * 0.25f), c.size.x, std::min(0.3f, c.size.y * 0.25f)},
                  Palette::GroundTop);
}

void Tube(const Context& c) {
  Vec2 h = Half(c);
  Rgba body = Tinted(c.tint) ? c.tint : Palette::Bin;
  // Both shades come from the body colour, so a tinted tube keeps its shading.
  Rgba dark = body.Towards(Palette::Outline, 0.35f), light = body.Towards(Palette::FurWhite, 0.35f);
  float rim = std::min(0.6f, c.size.y * 0.2f);
  c.draw.FillRect(c.layer, {-h.x * 0.85f, -h.y, c.size.x * 0.85f, c.size.y - rim}, body);
  c.draw.FillRect(c.layer, {-h.x * 0.55f, -h.y, c.size.x * 0.12f, c.size.y - rim}, light);
  c.draw.RoundedRect(c.layer, {-h.x, h.y - rim, c.size.x, rim}, rim * 0.3f, dark);
}

void Barrier(const Context& c) {
  Vec2 h = Half(c);
  float board = c.size.y * 0.35f;
  // The legs end halfway up the plank, which is drawn after them and hides their tops: at height 2
  // the plank spans 0.3 to 1 and the legs reach 0.65.
  for (float x : {-h.x * 0.7f, h.x * 0.7f})
    c.draw.FillRect(c.layer, {x - 0.1f, -h.y, 0.2f, c.size.y - board * 0.5f}, Palette::Outline);
  DrawRect plank{-h.x, h.y - board, c.size.x, board};
  c.draw.FillRect(c.layer, plank, Palette::FurWhite);
  // Diagonal red stripes, clipped by keeping them short inside the plank.
  for (float x = -h.x; x + board * 0.5f < h.x; x += board * 1.2f) {
    const Vec2 stripe[] = {{x, plank.y},
                           {x + board * 0.6f, plank.y},
                           {x + board * 1.1f, plank.y + board},
                           {x + board * 0.5f, plank.y + board}};
    std::array<Vec2, 4> clipped;
    // Only the right edge needs this: with half width 1.1 and board 0.5 the last stripe starts at
    // 0.7, and its far corner moves from 1.25 to 1.1.
    for (int i = 0; i < 4; ++i) clipped[std::size_t(i)] = {std::min(stripe[i].x, h.x), stripe[i].y};
    c.draw.Polygon(c.layer, clipped, Palette::Warning);
  }
}

void Scaffolding(const Context& c) {
  Vec2 h = Half(c);
  Rgba pole = Tinted(c.tint) ? c.tint : Palette::Cage;
  // Bays come out near 2.5 wide and fill the width exactly: 6 wide gives 2 bays of 3. A width of 1
  // rounds to 0 and is raised to 1, which also keeps the division below from dividing by zero.
  int bays = std::max(1, int(std::round(c.size.x / 2.5f)));
  int levels = std::max(1, int(std::round(c.size.y / 2.5f)));
  float bw = c.size.x / float(bays), lh = c.size.y / float(levels);
  for (int i = 0; i <= bays; ++i)
    c.draw.Line(c.layer, {-h.x + i * bw, -h.y}, {-h.x + i * bw, h.y}, 0.15f, pole);
  for (int j = 1; j <= levels; ++j) {
    float y = -h.y + j * lh;
    c.draw.FillRect(c.layer, {-h.x, y - 0.2f, c.size.x, 0.25f}, Palette::Cardboard);
    for (int i = 0; i < bays; ++i)
      c.draw.Line(c.layer, {-h.x + i * bw, y - lh}, {-h.x + (i + 1) * bw, y - 0.2f}, 0.08f, pole);
  }
}

void Crane(const Context& c) {
  Vec2 h = Half(c);
  Rgba steel = Tinted(c.tint) ? c.tint : Palette::Spark;
  // The mast stands left of the centre, leaving the longer arm for the hook. Its width is 6% of
  // the crane's but at least 0.4: 10 wide gives 0.6, while 5 wide gives 0.4 instead of 0.3.
  float mastX = -h.x * 0.55f, mastW = std::max(0.4f, c.size.x * 0.06f), jibY = h.y - c.size.y * 0.1f;
  c.draw.FillRect(c.layer, {mastX - mastW / 2, -h.y, mastW, c.size.y * 0.95f}, steel);
  for (float y = -h.y; y < jibY - mastW; y += mastW * 1.5f)
    c.draw.Line(c.layer, {mastX - mastW / 2, y}, {mastX + mastW / 2, y + mastW * 1.5f}, 0.06f,
                Palette::Outline);
  c.draw.FillRect(c.layer, {-h.x, jibY - mastW * 0.4f, c.size.x, mastW * 0.8f}, steel);
  c.draw.FillRect(c.layer, {-h.x, jibY - mastW * 1.4f, mastW * 1.6f, mastW * 1.0f},
                  Palette::Outline);  // counterweight
  float hookX = h.x * 0.6f, hookY = jibY - c.size.y * 0.45f;
  c.draw.Line(c.layer, {hookX, jibY}, {hookX, hookY}, 0.05f, Palette::Outline);
  c.draw.Ring(c.layer, {hookX, hookY - 0.2f}, 0.2f, 0.08f, Palette::Outline);
}

void Warning(const Context& c) {
  Vec2 h = Half(c);
  // Swings between 0.5 and 1, so the border goes at most halfway to the spark colour.
  float blink = 0.75f + 0.25f * std::sin(c.time * 10);
  const Vec2 outer[] = {{0, h.y}, {-h.x, -h.y}, {h.x, -h.y}};
  const Vec2 inner[] = {{0, h.y * 0.6f}, {-h.x * 0.7f, -h.y * 0.8f}, {h.x * 0.7f, -h.y * 0.8f}};
  c.draw.Polygon(c.layer, outer, Palette::Warning.Towards(Palette::Spark, 1 - blink));
  c.draw.Polygon(c.layer, inner, Palette::Spark);
  c.draw.RoundedRect(c.layer, {-h.x * 0.08f, -h.y * 0.25f, h.x * 0.16f, h.y * 0.7f}, h.x * 0.06f,
                     Palette::Outline);
  c.draw.Circle(c.layer, {0, -h.y * 0.52f}, h.x * 0.1f, Palette::Outline);
}

// A roadside billboard's picture: a ginger cat reaching for a fish under a sunny sky, in a dark frame.
void Billboard(const Context& c) {
  Vec2 h = Half(c);
  c.draw.FillRect(c.layer, Box({}, c.size), Palette::Outline);
  // The margin comes from the height on both axes, which keeps the frame equally wide all round: a
  // board of 8 x 4 gets 0.2 on each side.
  Vec2 in = h - Vec2{h.y * 0.1f, h.y * 0.1f};
  c.draw.VerticalGradient(c.layer, {-in.x, -in.y, 2 * in.x, 2 * in.y}, Palette::SkyHorizon, Palette::SkyTop);
  c.draw.Circle(c.layer, {in.x * 0.62f, in.y * 0.45f}, in.y * 0.3f, Palette::Sun);
  c.draw.FillRect(c.layer, {-in.x, -in.y, 2 * in.x, in.y * 0.35f}, Palette::Tree);
  // The cat's head, ears up, looking right at the fish.
  Vec2 head{-in.x * 0.35f, -in.y * 0.05f};
  // The head and the fish are sized by the height alone, so a wider board spreads them apart
  // without stretching them.
  float r = in.y * 0.45f;
  // The ears come first, so that the head covers their lower ends.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 ear[] = {head + Vec2{side * r * 0.85f, r * 0.2f}, head + Vec2{side * r * 0.25f, r * 0.75f},
                        head + Vec2{side * r * 0.8f, r * 1.15f}};
    c.draw.Polygon(c.layer, ear, Palette::FurGinger);
  }
  c.draw.Ellipse(c.layer, head, {r, r * 0.8f}, Palette::FurGinger);
  c.draw.Ellipse(c.layer, head + Vec2{0, -r * 0.3f}, {r * 0.45f, r * 0.3f}, Palette::FurCream);
  // The extra r * 0.1 moves both eyes to the right, to -0.25 and 0.45 of r, which turns the cat's
  // look towards the fish.
  for (float side : {-1.0f, 1.0f})
    c.draw.Circle(c.layer, head + Vec2{side * r * 0.35f + r * 0.1f, r * 0.15f}, r * 0.11f, Palette::Outline);
  c.draw.Circle(c.layer, head + Vec2{r * 0.05f, -r * 0.15f}, r * 0.08f, Palette::CatNose);
  // The fish, tail to the right.
  Vec2 fish{in.x * 0.42f, -in.y * 0.2f};
  c.draw.Ellipse(c.layer, fish, {in.y * 0.38f, in.y * 0.2f}, Palette::Fish);
  const Vec2 tail[] = {fish + Vec2{in.y * 0.3f, 0}, fish + Vec2{in.y * 0.6f, in.y * 0.2f},
                       fish + Vec2{in.y * 0.6f, -in.y * 0.2f}};
  c.draw.Polygon(c.layer, tail, Palette::Fish.Towards(Palette::Outline, 0.3f));
  c.draw.Circle(c.layer, fish + Vec2{-in.y * 0.22f, in.y * 0.05f}, in.y * 0.04f, Palette::Outline);
}

void Bomb(const Context& c) {
  Vec2 h = Half(c);
  // At 0.8 of the smaller half there is room for the fuse: in a square box it ends 2.5 r above the
  // bottom, which is exactly the top edge.
  float r = std::min(h.x, h.y) * 0.8f;
  Vec2 centre{0, -h.y + r};
  c.draw.Circle(c.layer, centre, r, Palette::Bomb);
  c.draw.Circle(c.layer, centre + Vec2{-r * 0.35f, r * 0.35f}, r * 0.22f, Palette::CityNear);
  c.draw.FillRect(c.layer, Box(centre + Vec2{0, r * 0.95f}, {r * 0.5f, r * 0.3f}), Palette::Outline);
  Vec2 fuseEnd = centre + Vec2{r * 0.5f, r * 1.5f};
  c.draw.Line(c.layer, centre + Vec2{0, r * 1.05f}, fuseEnd, r * 0.1f, Palette::Fuse);
  c.draw.Circle(c.layer, fuseEnd, r * (0.18f + 0.06f * std::sin(c.time * 20)), Palette::Spark);
}

void Drone(const Context& c) {
  Vec2 h = Half(c);
  c.draw.RoundedRect(c.layer, Box({0, -h.y * 0.1f}, {c.size.x * 0.5f, c.size.y * 0.4f}), h.y * 0.15f,
                     Palette::Drone);
  c.draw.Circle(c.layer, {0, -h.y * 0.1f}, h.y * 0.12f, Palette::DroneLight);
  for (float side : {-1.0f, 1.0f}) {
    Vec2 hub{side * h.x * 0.7f, h.y * 0.45f};
    c.draw.Line(c.layer, {side * h.x * 0.2f, 0}, hub, h.y * 0.1f, Palette::Outline);
    // Adding the side puts the two rotors out of step. The 0.3 floor in the width below keeps a
    // blade visible when the sine passes zero.
    float spin = std::fabs(std::sin(c.time * 30 + side));
    c.draw.Ellipse(c.layer, hub, {h.x * 0.3f * (0.3f + 0.7f * spin), h.y * 0.06f}, Palette::CityFar);
  }
}

void Scooter(const Context& c) {
  Vec2 h = Half(c);
  float wheel = h.y * 0.35f;
  // The deck lies between 1.3 and 1.9 wheel radii above the bottom, under the wheel tops at 2, and
  // the wheels are drawn last, over its ends.
  c.draw.RoundedRect(c.layer, Box({0, -h.y + wheel * 1.6f}, {c.size.x * 0.8f, wheel * 0.6f}), wheel * 0.3f,
                     Palette::Scooter);
  c.draw.Line(c.layer, {h.x * 0.35f, -h.y + wheel * 1.6f}, {h.x * 0.5f, h.y}, wheel * 0.3f, Palette::Outline);
  c.draw.Line(c.layer, {h.x * 0.35f, h.y}, {h.x * 0.7f, h.y}, wheel * 0.3f, Palette::Outline);
  for (float x : {-h.x * 0.6f, h.x * 0.6f}) {
    c.draw.Circle(c.layer, {x, -h.y + wheel}, wheel, Palette::Outline);
    c.draw.Circle(c.layer, {x, -h.y + wheel}, wheel * 0.45f, Palette::Cage);
  }
}

void Coin(const Context& c) {
  Vec2 h = Half(c);
  // Goes from full width to half and back, never to a thin line. The face and the shine use the
  // same factor, so they turn with the rim.
  float squash = 0.75f + 0.25f * std::cos(c.time * 4);
  c.draw.Ellipse(c.layer, {}, {h.x * squash, h.y}, Palette::Coin.Towards(Palette::Fuse, 0.25f));
  c.draw.Ellipse(c.layer, {}, {h.x * squash * 0.8f, h.y * 0.8f}, Palette::Coin);
  c.draw.Ellipse(c.layer, {-h.x * 0.25f * squash, h.y * 0.25f}, {h.x * 0.15f * squash, h.y * 0.3f},
                 Palette::CoinShine);
}

void Fish(const Context& c) {
  Vec2 h = Half(c);
  c.draw.Ellipse(c.layer, {h.x * 0.1f, 0}, {h.x * 0.7f, h.y * 0.6f}, Palette::Fish);
  const Vec2 tail[] = {{-h.x * 0.5f, 0}, {-h.x, h.y * 0.6f}, {-h.x, -h.y * 0.6f}};
  c.draw.Polygon(c.layer, tail, Palette::Fish.Towards(Palette::Outline, 0.3f));
  c.draw.Circle(c.layer, {h.x * 0.5f, h.y * 0.15f}, h.y * 0.12f, Palette::Outline);
}

void Catbox(const Context& c) {
  Vec2 h = Half(c);
  c.draw.FillRect(c.layer, Box({0, -h.y * 0.1f}, {c.size.x, c.size.y * 0.8f}), Palette::Cardboard);
  // The flaps open to 1.1 of the half width, so the drawing is a little wider than the size asked
  // for.
  const Vec2 flapLeft[] = {
      {-h.x, h.y * 0.3f}, {0, h.y * 0.3f}, {-h.x * 0.2f, h.y}, {-h.x * 1.1f, h.y * 0.8f}};
  const Vec2 flapRight[] = {{0, h.y * 0.3f}, {h.x, h.y * 0.3f}, {h.x * 1.1f, h.y * 0.8f}, {h.x * 0.2f, h.y}};
  Rgba flap = Palette::Cardboard.Towards(Palette::FurWhite, 0.2f);
  c.draw.Polygon(c.layer, flapLeft, flap);
  c.draw.Polygon(c.layer, flapRight, flap);
  c.draw.FillRect(c.layer, Box({0, -h.y * 0.1f}, {c.size.x * 0.12f, c.size.y * 0.8f}),
                  Palette::Fuse.WithAlpha(140));
}

void Catbin(const Context& c) {
  Vec2 h = Half(c);
  const Vec2 body[] = {
      {-h.x * 0.8f, -h.y}, {h.x * 0.8f, -h.y}, {h.x * 0.9f, h.y * 0.7f}, {-h.x * 0.9f, h.y * 0.7f}};
  c.draw.Polygon(c.layer, body, Palette::Bin);
  for (float x : {-h.x * 0.4f, 0.0f, h.x * 0.4f})
    c.draw.Line(c.layer, {x, -h.y * 0.8f}, {x * 1.1f, h.y * 0.5f}, 0.08f,
                Palette::Bin.Towards(Palette::Outline, 0.4f));
  c.draw.RoundedRect(c.layer, {-h.x, h.y * 0.65f, c.size.x, h.y * 0.35f}, h.y * 0.1f,
                     Palette::Bin.Towards(Palette::Outline, 0.3f));
}

void Catcage(const Context& c) {
  Vec2 h = Half(c);
  c.draw.FillRect(c.layer, Box({}, c.size), Palette::CityNear.WithAlpha(90));
  // Seven bars make six gaps, with the outer two on the edges: a cage 3 wide has a bar every 0.5.
  for (int i = 0; i <= 6; ++i) {
    float x = -h.x + c.size.x * float(i) / 6;
    c.draw.Line(c.layer, {x, -h.y}, {x, h.y}, 0.1f, Palette::Cage);
  }
  c.draw.FillRect(c.layer, {-h.x, h.y - 0.25f, c.size.x, 0.25f},
                  Palette::Cage.Towards(Palette::Outline, 0.3f));
  c.draw.FillRect(c.layer, {-h.x, -h.y, c.size.x, 0.25f}, Palette::Cage.Towards(Palette::Outline, 0.3f));
}

void TapHint(const Context& c) {
  Vec2 h = Half(c);
  // Climbs from 0 towards 1 and starts over. The ring fades as it grows: at 0.5 its radius is 0.65
  // r and its alpha 110, and near 1 it is almost gone before it jumps back to the small size.
  float pulse = std::fmod(c.time, 1.0f);
  float r = std::min(h.x, h.y);
  c.draw.Ring(c.layer, {}, r * (0.4f + 0.5f * pulse), r * 0.08f,
              Palette::FurWhite.WithAlpha(std::uint8_t(220 * (1 - pulse))));
  c.draw.Circle(c.layer, {}, r * 0.3f, Palette::FurWhite.WithAlpha(200));
  c.draw.RoundedRect(c.layer, {-r * 0.12f, -r * 0.9f, r * 0.24f, r * 0.8f}, r * 0.1f, Palette::FurCream);
}

void Cat(const Context& c) {
  Vec2 h = Half(c);
  Rgba fur = Tinted(c.tint) ? c.tint : Palette::FurGinger;
  c.draw.Ellipse(c.layer, {-h.x * 0.1f, -h.y * 0.1f}, {h.x * 0.6f, h.y * 0.4f}, fur);
  c.draw.Circle(c.layer, {h.x * 0.55f, h.y * 0.3f}, h.y * 0.35f, fur);
  const Vec2 ear[] = {{h.x * 0.4f, h.y * 0.5f}, {h.x * 0.6f, h.y * 0.55f}, {h.x * 0.45f, h.y * 0.95f}};
  c.draw.Polygon(c.layer, ear, fur);
  c.draw.Circle(c.layer, {h.x * 0.7f, h.y * 0.35f}, h.y * 0.06f, Palette::Outline);
}

void Building(const Context& c) {
  Vec2 h = Half(c);
  Rgba wall = Tinted(c.tint) ? c.tint : Palette::CityNear;
  c.draw.FillRect(c.layer, Box({}, c.size), wall);
  // The margins are at least as large as a window, so none crosses the wall's edge; a building up
  // to 1.2 wide or 1.6 high has none. Position alone decides which are lit, so the pattern does
  // not flicker between frames: in a 4 x 5 wall the window at -0.2, -1.7 gives -6 and is lit, and
  // the one at -1.4, -1.7 gives -14 and is dark.
  for (float y = -h.y + 0.8f; y < h.y - 0.8f; y += 1.4f)
    for (float x = -h.x + 0.6f; x < h.x - 0.6f; x += 1.2f)
      c.draw.FillRect(c.layer, {x, y, 0.6f, 0.7f},
                      (int(x * 7 + y * 3) % 3 == 0) ? Palette::WindowLit : Palette::WindowDark);
}

void Railing(const Context& c) {
  Vec2 h = Half(c);
  c.draw.FillRect(c.layer, {-h.x, h.y - 0.15f, c.size.x, 0.15f}, Palette::Railing);
  // Posts keep a fixed spacing of 0.8 from the left, so the last one need not meet the right end:
  // a railing 2 wide has them at -1, -0.2 and 0.6.
  for (float x = -h.x; x <= h.x; x += 0.8f)
    c.draw.FillRect(c.layer, {x - 0.05f, -h.y, 0.1f, c.size.y}, Palette::Railing);
}

void Cloud(const Context& c) {
  Vec2 h = Half(c);
  Rgba white = Palette::Cloud.WithAlpha(220);
  c.draw.Ellipse(c.layer, {0, -h.y * 0.2f}, {h.x, h.y * 0.5f}, white);
  c.draw.Circle(c.layer, {-h.x * 0.3f, h.y * 0.1f}, h.y * 0.5f, white);
  c.draw.Circle(c.layer, {h.x * 0.25f, h.y * 0.2f}, h.y * 0.65f, white);
}

void Tree(const Context& c) {
  Vec2 h = Half(c);
  c.draw.FillRect(c.layer, {-h.x * 0.1f, -h.y, h.x * 0.2f, c.size.y * 0.5f}, Palette::FurTabby);
  c.draw.Ellipse(c.layer, {0, h.y * 0.25f}, {h.x, h.y * 0.7f}, Palette::Tree);
}

// Has table entries of its own because a name without a match is drawn as a rectangle, not left
// out.
void Invisible(const Context&) {}

struct Entry {
  const char* keyword;
  ShapeArt::Painter painter;
};

// Checked in order: the first keyword the name contains wins, so more specific words come first.
constexpr Entry kTable[] = {
    {"invisible", Invisible}, {"none", Invisible},
    {"hole", Hole},           {"ground", Ground},
    {"floor", Ground},        {"platform", Platform},
    {"tube", Tube},           {"pipe", Tube},
    {"barrier", Barrier},     {"scaffold", Scaffolding},
    {"crane", Crane},         {"billboard", Billboard},
    {"warning", Warning},     {"sign", Warning},
    {"bomb", Bomb},           {"drone", Drone},
    {"scooter", Scooter},     {"coin", Coin},
    {"fish", Fish},           {"catbox", Catbox},
    {"box", Catbox},          {"catbin", Catbin},
    {"bin", Catbin},          {"catcage", Catcage},
    {"cage", Catcage},        {"tap", TapHint},
    {"hint", TapHint},        {"cat", Cat},
    {"building", Building},   {"house", Building},
    {"railing", Railing},     {"rail", Railing},
    {"cloud", Cloud},         {"tree", Tree},
    {"circle", PlainCircle},  {"rect", PlainRect},
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters: `tolower` is undefined for a negative char, which a non-ASCII byte can be.
  for (char& ch : out) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// Matches anywhere in the name, not just whole words: "CoinBox" finds coin before box, and
// "Street" finds tree. The result points into the static table, or is null when nothing matches,
// as for an empty name.
const Entry* Lookup(std::string_view shape) {
  std::string name = Lower(shape);
  for (const Entry& entry : kTable)
    if (name.find(entry.keyword) != std::string::npos) return &entry;
  return nullptr;
}

}  // namespace

ShapeArt::Painter ShapeArt::Find(std::string_view shape) {
  const Entry* entry = Lookup(shape);
  return entry ? entry->painter : PlainRect;
}

bool ShapeArt::Known(std::string_view shape) {
  const Entry* entry = Lookup(shape);
  // The name "rect" has an entry but counts as unknown, because it gives the same picture as the
  // fallback; "invisible" counts as known.
  return entry && entry->painter != PlainRect;
}

}  // namespace cp
