/*
 * Paints a space backdrop in three layers, back to front: a shaded nebula, drifting stars and an
 * optional planet picture. The rotation is held for the whole program and copied into a sky in
 * Awake, so a later SetRotation leaves awakened skies as they are. No star is stored: every paint
 * draws the full set again from a random stream seeded by rotation and number. The layout
 * therefore stays the same from frame to frame, and only time and the camera move it.
 */
#include "look/sky.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/shutdown.h"
#include "engine/render/camera.h"
#include "look/theme.h"

namespace look {

using namespace engine;

namespace {

// Colours as 0xRRGGBB. Top and Bottom are the ends of a vertical gradient, and the two clouds are
// blended over it.
struct Palette {
  std::uint32_t Top;
  std::uint32_t Bottom;
  std::uint32_t Clouds[2];
};

constexpr Palette Palettes[Sky::Count] = {
    {0x0F0D2E, 0x2B1D62, {0x67226A, 0x1D3E86}}, {0x0A1230, 0x18306A, {0x12646E, 0x47247A}},
    {0x140C2C, 0x3A1A56, {0x7A3550, 0x2D2A80}}, {0x0B1426, 0x1B2C4E, {0x3C4C7C, 0x175A60}},
    {0x081530, 0x143C70, {0x24709A, 0x33308A}}, {0x190A22, 0x44163E, {0x8A2C34, 0x4A1E70}},
    {0x0D1226, 0x1F2E52, {0x22664A, 0x3A2C78}}, {0x120A30, 0x321A72, {0x5E2CA0, 0x862468}},
    {0x130F26, 0x35264C, {0x7A5630, 0x3E2470}}, {0x070A20, 0x141A4C, {0x233C96, 0x14586A}},
    {0x16081F, 0x381040, {0x84205C, 0x3C1A7A}}, {0x120618, 0x2C0C32, {0x8C1A40, 0x541A84}},
    {0x121240, 0x3A2A78, {0x9A5054, 0x1F6490}},
};

constexpr int GridColumns = 8;
constexpr int GridRows = 14;
constexpr int StarCount = 90;
// Interface units that the nearest stars slide for each unit that the camera moves.
constexpr float Parallax = 7;

float nextRotation = 0;
const OnShutdown resetRotation([] { nextRotation = 0; });

// Numbers out of range take the nearest palette: 0 gives the first and 20 the thirteenth.
const Palette& PaletteOf(int number) { return Palettes[std::clamp(number, 1, Sky::Count) - 1]; }

}  // namespace

void Sky::SetRotation(float degrees) { nextRotation = degrees; }

void Sky::Awake() { _rotation = nextRotation; }

void Sky::Paint(Painter& painter, const Rect& box) {
  // Stars near the edge and the planet reach past the box, so the clip has to be set before
  // anything is drawn.
  painter.ClipTo(box);
  PaintNebula(painter, box);
  PaintStars(painter, box);
  if (PlanetSize <= 0) return;
  const Picture planet = "planets/" + std::to_string(std::clamp(Number, 1, Count));
  painter.DrawPicture(planet, Rect::Around(box.Min + box.Size() * PlanetAt, Vec2(PlanetSize)));
}

// A coarse grid of shaded triangles: far cheaper to fill than a picture.
void Sky::PaintNebula(Painter& painter, const Rect& box) const {
  const Palette& palette = PaletteOf(Number);
  // Turns a grid corner into a position: (4, 7) is the middle of the box.
  const auto at = [&](int x, int y) { return box.Min + box.Size() * Vec2(x, y) / Vec2(GridColumns, GridRows); };
  Color colors[GridRows + 1][GridColumns + 1];
  for (int y = 0; y <= GridRows; ++y) {
    for (int x = 0; x <= GridColumns; ++x) {
      Color color = Mix(Color::Hex(palette.Top), Color::Hex(palette.Bottom), static_cast<float>(y) / GridRows);
      for (int cloud = 0; cloud < 2; ++cloud) {
        // The clouds lie 170 degrees apart on an ellipse around the centre: at rotation 0 they
        // stand at -35 and 135 degrees.
        const float angle = glm::radians(_rotation + 170.f * static_cast<float>(cloud) - 35);
        const Vec2 center = box.Center() + box.Size() * Vec2(0.42f * std::cos(angle), 0.28f * std::sin(angle));
        // Measured in units of 0.24 box heights. At distance 0 the cloud's colour has a weight of
        // 0.8, at distance 1 about 0.29, and it soon fades to nothing.
        const float distance = glm::distance(at(x, y), center) / (box.Height() * 0.24f);
        color = Mix(color, Color::Hex(palette.Clouds[cloud]), 0.8f * std::exp(-distance * distance));
      }
      colors[y][x] = Mix(color, Color::Hex(palette.Top), Shade);
    }
  }
  for (int y = 0; y < GridRows; ++y) {
    for (int x = 0; x < GridColumns; ++x) {
      painter.ShadeTriangle({at(x, y), at(x + 1, y), at(x, y + 1)}, {colors[y][x], colors[y][x + 1], colors[y + 1][x]});
      painter.ShadeTriangle({at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)},
                            {colors[y][x + 1], colors[y + 1][x + 1], colors[y + 1][x]});
    }
  }
}

void Sky::PaintStars(Painter& painter, const Rect& box) const {
  static const Picture dot = "fx/disc", spark = "fx/spark";
  const auto now = static_cast<float>(Time::Now(Clock::Real));
  const Vec3 eye = Camera::Main() ? Camera::Main()->Object().Position() : Vec3();
  const Vec2 slide = Drift * now + Vec2(-eye.x, eye.z) * Parallax;
  // The factor of 1000 keeps the seeds of different skies apart for rotations from 0 up to 1000.
  // Each star takes four draws; changing their number or order rearranges the whole sky.
  RandomStream random(static_cast<std::uint64_t>(_rotation) + Number * 1000);
  for (int i = 0; i < StarCount; ++i) {
    const float nearness = random.Range(0.2f, 1.f);
    const Vec2 start{random.Range(0.f, 1.f), random.Range(0.f, 1.f)};
    // Nearer stars slide faster. The fraction wraps a star that leaves one side to the other: 1.2
    // becomes 0.2, and -0.1 becomes 0.9.
    const Vec2 center = box.Min + glm::fract(start + slide * nearness / box.Size()) * box.Size();
    const float twinkle = 0.72f + 0.28f * std::sin(now * random.Range(0.6f, 2.4f) + static_cast<float>(i));
    // Six of the 90 stars are large sparks; the rest measure from about 1.7 to 4.6 units by
    // nearness.
    const bool bright = i % 15 == 0;
    const float size = bright ? 16 : 1.6f + 3 * nearness * nearness;
    painter.DrawPicture(bright ? spark : dot, Rect::Around(center, Vec2(size)),
                        (i % 3 ? Paper : Ice).Faded(twinkle * (0.3f + 0.6f * nearness)));
  }
}

}  // namespace look
