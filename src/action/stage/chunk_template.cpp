/*
 * Builds the scene objects of a stage from its chunk records. BuildChunk tags the object, gives
 * each marker a child at its own x and z, and hands that child to the loader of its kind. It then
 * adds either the parts of the stage's end or a stretch of grid and side boundaries.
 * BuildEmptyChunk closes the strip behind the start instead.
 */
#include "action/stage/chunk_template.h"

#include <map>

#include "action/collisions/hit_controller.h"
#include "action/enemies/enemy_templates.h"
#include "action/items/item_templates.h"
#include "action/stage/reload_gate.h"
#include "action/stage/scenery.h"
#include "action/stage/stage_controller.h"
#include "action/stage/stage_geometry.h"
#include "action/stage/transport_script.h"
#include "core/tuning/constants.h"
#include "engine/render/drawables.h"

namespace action {

using namespace engine;
using core::Constants;

namespace {

constexpr float BoundaryThickness = 1;
const Vec3 FlagshipPlace{0, -5.5f, 9};

void SpawnPointLoader(GameObject& object, const MarkerRecord&) {
  object.SetTag(Constants::TAG_CHUNK_SPAWN_POINT);
  // The stage is found through the parents, so the child must already hang below it when its
  // loader runs.
  if (object.GetInParent<StageController>()->Stage.Kind == StageKind::Arcade) AddModel(object, "spawn_beacon");
}

// A kind without an entry makes at() throw in BuildChunk, so a new MarkerKind that chunks use
// needs its loader here.
const std::map<MarkerKind, void (*)(GameObject&, const MarkerRecord&)> Loaders = {
    {MarkerKind::Asteroid, ObstacleLoader},
    {MarkerKind::Gold, GoldLoader},
    {MarkerKind::Diamond, DiamondLoader},
    {MarkerKind::LootBox, LootBoxLoader},
    {MarkerKind::Mine, FoeMineLoader},
    {MarkerKind::ShipSimpleStatic, FoeShipSimpleStaticLoader},
    {MarkerKind::ShipSimpleMoving, FoeShipSimpleMovingLoader},
    {MarkerKind::ShipWarStatic, FoeShipWarStaticLoader},
    {MarkerKind::ShipWarMoving, FoeShipWarMovingLoader},
    {MarkerKind::AimingLaserTower, FoeAimingLaserTowerLoader},
    {MarkerKind::MissileTower, FoeMissileTowerLoader},
    {MarkerKind::DeckReload, ReloadGateLoader},
    {MarkerKind::SpawnPoint, SpawnPointLoader},
};

void AddSideBoundaries(GameObject& chunk, float rows) {
  for (const float side : {-1.f, 1.f}) {
    // Rows are centred on whole z values: 10 rows reach from -0.5 to 9.5, so their middle is (10 -
    // 1) / 2 = 4.5. Half the thickness is added to x to put the inner face on the boundary.
    AddTrigger(chunk, Constants::TAG_BOUNDARY_COLLIDER, 0, {BoundaryThickness, rows},
               {side * (SideBoundaryX + BoundaryThickness / 2), 0, (rows - 1) / 2});
    AddBoundaryLine(chunk, {side * SideBoundaryX, 0, -0.5f}, {side * SideBoundaryX, 0, rows - 0.5f});
  }
}

void AddStageEnd(GameObject& chunk) {
  const Vec2 trigger{TriggerWidth, TriggerDepth};
  AddTrigger(chunk, Constants::TAG_PRE_END_OF_STAGE_COLLIDER, IgnoreRaycastLayer, trigger, {0, 0, PreEndTriggerRow});
  AddTrigger(chunk, Constants::TAG_END_OF_STAGE_COLLIDER, IgnoreRaycastLayer, trigger);
  AddFinishLine(chunk);
  TransportPrefab(chunk.AddChild("", {0, 0, TransportRow}));
  if (chunk.GetInParent<StageController>()->Stage.Flagship) AddFlagship(chunk, FlagshipPlace);
}

}  // namespace

void BuildChunk(GameObject& object, const ChunkRecord& chunk) {
  object.SetTag(Constants::TAG_CHUNK_OBJECT);
  for (const MarkerRecord& marker : chunk.Markers) {
    Loaders.at(marker.Kind)(object.AddChild("", Vec3(marker.X, 0, marker.Z)), marker);
  }
  // The end chunk gets neither grid nor side boundaries.
  if (chunk.IsStageEnd) {
    AddStageEnd(object);
    return;
  }
  AddLaneGrid(object, chunk.LengthZ);
  AddSideBoundaries(object, static_cast<float>(chunk.LengthZ));
}

void BuildEmptyChunk(GameObject& object) {
  AddTrigger(object, Constants::TAG_BOUNDARY_COLLIDER, 0, {TriggerWidth, BoundaryThickness},
             {0, 0, RearBoundaryZ - BoundaryThickness / 2});
  // Four corners give three lines, a U left open at z = -0.5, where the first chunk's side lines
  // begin.
  const Vec3 corners[] = {{-SideBoundaryX, 0, -0.5f},
                          {-SideBoundaryX, 0, RearBoundaryZ},
                          {SideBoundaryX, 0, RearBoundaryZ},
                          {SideBoundaryX, 0, -0.5f}};
  for (int i = 0; i < 3; ++i) AddBoundaryLine(object, corners[i], corners[i + 1]);
}

}  // namespace action
