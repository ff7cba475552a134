/*
 * Runs the game on a stage held in memory. The constructor routes one scene name to a builder that
 * reads `_stage`, and other names to the game's own scenes. `Fly` fills `_stage` first and then
 * loads that name, so the builder finds the new stage. `Play` and `Ship` need the run that `Fly`
 * has opened.
 */
#include "driver/sandbox.h"

#include "action/combo/combo_cards_controller.h"
#include "action/pad/canvas_cards_controller.h"
#include "action/pad/card_script.h"
#include "action/ship/player_controller.h"
#include "action/stage/run_scene.h"
#include "action/stage/stage_geometry.h"
#include "core/cards/cards_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "frontend/story/chapter_controller.h"

namespace driver {
namespace {

constexpr auto SceneName = "Sandbox";

void LoadRun(action::StageKind kind, int missionId) {
  if (kind == action::StageKind::Arcade) {
    core::Scenes().LoadArcadeLevel(SceneName);
    return;
  }
  // A copy, so that the story's own entry keeps its scene name. The id must be one that the story
  // has; an arcade run ignores it.
  frontend::Mission mission = *core::Story().GetMission(missionId);
  mission.SceneName = SceneName;
  core::Scenes().SelectMission(mission);
  core::Scenes().LoadCurrentMission();
}

}  // namespace

action::StageRecord SmallStage(std::vector<action::MarkerRecord> markers, int rows) {
  return {.Chunks = {{"small", rows, false, std::move(markers)}, {"end", action::EndChunkLength, true, {}}}};
}

Sandbox::Sandbox(Launch launch) {
  launch.Platform.DataFolder = _folder.Path() / "data";
  launch.Platform.SettingsFile = _folder.Path() / "settings.json";
  launch.Platform.LogErrorsOnly = true;
  launch.Scenes = [this](std::string_view name) -> engine::SceneBuilder {
    if (name != SceneName) return app::FindScene(name);
    return [this](engine::Scene& scene) { action::BuildRunScene(scene, _stage); };
  };
  // The launch needs the folder's path and the scene lookup first, so `_game` is an optional that
  // is filled here.
  _game.emplace(launch);
  _game->WaitFor("the record", [] { return core::Status().currentProgress() != nullptr; });
}

void Sandbox::Fly(action::StageRecord stage, core::ShipType ship, int missionId) {
  _stage = std::move(stage);
  core::Record().AllShips = {core::ShipModel::DefaultShipForType(ship)};
  // `stage` has been moved from by now, so the callback takes the kind from the member.
  core::Transitions().NewTransitionIn([this, missionId] { LoadRun(_stage.Kind, missionId); });
  _game->Until(SceneName);
  Ship().ForceDisableShield();
}

void Sandbox::Play(const std::vector<core::CardType>& cards) {
  engine::GameObject& row = *action::CardCanvas().ComboCardsController->ComboCardsLogicalContainer;
  action::PlayerController::Combo combo;
  for (const core::CardType type : cards) {
    combo.emplace_back(action::AddCard(row, engine::Item(1, 1), *core::CardsController::GetCard(type)));
  }
  Ship().EnqueueCardsActions(combo);
}

action::PlayerController& Sandbox::Ship() { return *core::Hub().PlayerController(); }

}  // namespace driver
