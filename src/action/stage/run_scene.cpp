/*
 * Assembles the scene of a run from a stage record. The ship is built before the camera rig, which
 * takes what BuildShip returns, and the stage container gets its controller with a copy of the
 * record. RunSceneNamed loads the record at once but leaves the building to the function it
 * returns.
 */
#include "action/stage/run_scene.h"

#include "action/camera/camera_rig_script.h"
#include "action/items/items_common_script.h"
#include "action/pad/card_canvas_view.h"
#include "action/ship/ship_template.h"
#include "action/stage/stage_assets.h"
#include "action/stage/stage_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/tuning/constants.h"
#include "engine/ui/canvas.h"
#include "look/kit.h"
#include "look/sky.h"

namespace action {

using namespace engine;

namespace {

void AddSky(Scene& scene, int number) {
  auto& canvas = scene.Add("Sky").Add<Canvas>(-1);
  canvas.Opaque = true;
  auto& sky = AddWidget<look::Sky>(look::PortraitColumn(canvas), Fill(), number);
  // Beside the lane, where the perspective leaves room.
  sky.PlanetAt = {0.07f, 0.17f};
  sky.PlanetSize = 200;
  sky.Shade = 0.4f;
}

}  // namespace

void BuildRunScene(Scene& scene, const StageRecord& stage) {
  AddSky(scene, stage.Sky);
  BuildCameraRig(scene, BuildShip(scene.Add("Player")));

  GameObject& container = scene.Add("Stage");
  container.SetTag(core::Constants::TAG_STAGE_CONTAINER);
  container.Add<StageController>(stage);
  if (stage.Kind == StageKind::Scramble) container.Add<RandomizedItems>();

  AddCardCanvas(scene, stage.Tutorial);
  core::SoundFxManager::AddSceneSound(scene, "sound-BackgroundShipSound", "sounds/FX/ShipHum");
}

SceneBuilder RunSceneNamed(std::string_view name) {
  std::optional<StageRecord> stage = LoadStage(name);
  // A null function is the empty builder that callers must test for.
  if (!stage) return nullptr;
  // The record moves into the builder, since the local one is gone by the time the scene is built.
  return [stage = std::move(*stage)](Scene& scene) { BuildRunScene(scene, stage); };
}

}  // namespace action
