/*
 * Adds models and sketches to the objects of a stage. A sketch is a function that draws with a pen
 * in its object's space; it outlives the call that adds it, so it captures what it needs by value.
 * The lane's floor parts share FloorOrder and the order after it.
 */
#include "action/stage/scenery.h"

#include "action/effects/engine_flames.h"
#include "action/effects/palette.h"
#include "action/effects/sketch.h"
#include "action/stage/stage_geometry.h"
#include "engine/base/random.h"

namespace action {

using namespace engine;

namespace {

constexpr int FloorOrder = -3;
constexpr float GridEdge = LaneHalfWidth + 0.5f;
constexpr float GridWidth = 0.022f;
constexpr Color GridColor = palette::Grid.WithAlpha(0.27f);
constexpr int DustPerRow = 2;

void DrawGrid(const Pen& pen, float rows) {
  // Lines run between columns. With a LaneHalfWidth of 3, GridEdge is 3.5 and x goes from -2.5 to
  // 2.5, leaving out the edges where the boundary lines are.
  for (float x = 1 - GridEdge; x < GridEdge; ++x) pen.Stroke({x, 0, -0.5f}, {x, 0, rows - 0.5f}, GridWidth, GridColor);
  // Three rows give lines at 0.5, 1.5 and 2.5. The last lies on the seam, and the next chunk does
  // not draw it again.
  for (float z = 0.5f; z < rows; ++z) pen.Stroke({-SideBoundaryX, 0, z}, {SideBoundaryX, 0, z}, GridWidth, GridColor);
}

void DrawDust(const Pen& pen, int rows, int seed) {
  // The same seed gives the same numbers on each draw, so the specks keep their places without
  // being stored.
  RandomStream random(seed);
  for (int i = 0; i < rows * DustPerRow; ++i) {
    const Vec3 at{random.Range(-10.f, 10.f), random.Range(-7.f, -1.5f), random.Range(0.f, static_cast<float>(rows))};
    pen.Billboard(Fx().Disc, at, random.Range(0.05f, 0.11f), palette::Ice.Faded(0.35f));
  }
}

}  // namespace

void AddLaneGrid(GameObject& chunk, int rows) {
  // Seeding by z gives chunks at different places different dust.
  AddSketch(chunk, [rows, seed = static_cast<int>(chunk.Position().z)](const Pen& pen) {
    DrawDust(pen, rows, seed);
    DrawGrid(pen, static_cast<float>(rows));
  }).Order = FloorOrder;
}

void AddBoundaryLine(GameObject& chunk, Vec3 from, Vec3 to) {
  AddSketch(chunk, [=](const Pen& pen) {
    pen.Decal(Fx().Solid, (from + to) / 2.f, {0.3f, glm::distance(from, to)}, palette::Red.Faded(0.18f),
              Blend::Additive, Heading(to - from));
    pen.Stroke(from, to, 0.085f, palette::Red);
  }).Order = FloorOrder + 1;
}

void AddFinishLine(GameObject& chunk) {
  for (const float side : {-1.f, 1.f}) AddModel(chunk, "boundary_pylon", {side * SideBoundaryX, 0.3f, -0.5f}, 1.5f);
  AddSketch(chunk, [](const Pen& pen) {
    static const Picture tile = "fx/square";
    // Two half-cell tiles per column, alternating between two rows, make the checkers. With a
    // GridEdge of 3.5, tile 0 lies at x = -3.25, z = -0.25 and tile 1 at x = -2.75, z = 0.25.
    for (int square = 0; square < 2 * LaneColumns; ++square) {
      const Vec3 at{0.5f * static_cast<float>(square) - GridEdge + 0.25f, 0, square % 2 ? 0.25f : -0.25f};
      pen.Decal(tile, at, Vec2(0.55f), look::Paper.Faded(0.8f), Blend::Normal);
    }
  }).Order = FloorOrder + 1;
}

void AddFlagship(GameObject& chunk, Vec3 position) {
  Model& flagship = AddModel(chunk, "flagship", position, 1.5f);
  flagship.Object().SetLocalRotation(Euler(-12, 180, 0));
  // The flames sit on the flagship's own object, so they turn with it.
  flagship.Object().Add<EngineFlames>(
      std::vector<Vec3>{{0, 0.05f, -3.28f}, {-1.25f, 0.1f, -3.17f}, {1.25f, 0.1f, -3.17f}}, palette::Hostile, 3);
}

void AddDeathWallScenery(GameObject& wall) {
  // Reaches one cell past the lane on both sides: a half width of 3 gives nine emitters, from -4
  // to 4.
  for (int x = -LaneHalfWidth - 1; x <= LaneHalfWidth + 1; ++x) AddModel(wall, "wall_emitter", Vec3(x, 0.2f, -0.5f));
  AddSketch(wall, [](const Pen& pen) {
    const Vec3 middle = Up * 0.3f, half = Right * (GridEdge + 1);
    pen.Decal(Fx().Glow, {}, {18, 3}, palette::Hostile);
    pen.Stroke(middle - half, middle + half, 0.25f, palette::Hostile);
    for (int bolt = 0; bolt < 2; ++bolt) pen.Lightning(middle - half, middle + half, 0.06f, White, bolt);
  });
}

void AddWallAlertScenery(GameObject& alert) {
  AddSketch(alert, [](const Pen& pen) {
    static const Picture sign = "icons/warning";
    // Glow and signs share one pulse, which keeps them in step.
    const float throb = Pen::Pulse(2.5f);
    pen.Decal(Fx().Glow, Forward * 2.f, {16, 9}, palette::Red.Faded(0.45f + 0.35f * throb));
    for (const float x : {-3.4f, 3.4f}) pen.Billboard(sign, {x, 0.4f, 4.4f}, 0.8f + 0.2f * throb, White, Blend::Normal);
  });
}

}  // namespace action
