/*
 * Fills the pause screen for the current run and carries out the ways on from it. Start() shows
 * the goals if the hub has a current mission, and otherwise the help of the mode. Closing unloads
 * the overlay and resumes the clock, while restarting and giving up both go through a transition.
 */
#include "action/overlays/game_paused_script.h"

#include "action/overlays/game_over_script.h"
#include "core/clock/time_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "frontend/story/mission.h"
#include "frontend/story/ui_item_container_script.h"

namespace action {

using core::Constants;
using core::GameMode;

void GamePausedScript::Start() {
  const GameMode mode = core::Scenes().CurrentGameMode();
  const frontend::Mission* mission = core::Hub().CurrentMission();
  MainContainer->SetActive(mission != nullptr);
  EnergyButton->SetActive(mission != nullptr);
  ArcadeHelpInfo->SetActive(!mission && mode == GameMode::ArcadeMode);
  ScrambleHelpInfo->SetActive(!mission && mode == GameMode::InstantAction);
  // Leaves before the objectives, which have no goals to read from here.
  if (!mission) {
    TitleText->Value = core::Tr(mode == GameMode::ArcadeMode ? "ArcadeText" : "GamePausedInstantActionTitleText");
    return;
  }
  TitleText->Value = mission->MissionDesc();
  // The mission must have at least as many goals as there are rows, which is three.
  for (std::size_t i = 0; i < Objectives.size(); ++i) SetupObjective(*mission->Goals()[i], Objectives[i]);
}

void GamePausedScript::SetupObjective(const frontend::GoalStruct& goal, const Objective& objective) {
  // A goal that is accomplished but not yet committed still counts as open here and keeps its
  // status text.
  const bool done = goal.accomplishedAndCommitted;
  objective.Icon->LoadGoalPrefab(goal.goalType);
  objective.GoalText->Value = goal.DescriptionConstructor();
  objective.GoalText->Style.Ink = done ? Constants::COLOR_OBJECTIVE_DONE : Constants::COLOR_OBJECTIVE_ACCOMPLISHED;
  objective.DoneImage->Tint = Constants::COLOR_OBJECTIVE_DONE;
  objective.DoneImage->SetActive(done);
  objective.DoneText->Value = goal.GetStatusString();
  objective.DoneText->SetActive(!done);
}

void GamePausedScript::CloseButtonAction() {
  core::Scenes().UnloadGamePaused();
  core::GameClock().ResumeTime();
}

void GamePausedScript::EnergyButtonAction() {
  // Persists first, since the restart comes only in the callback of the transition.
  core::Persist();
  core::Transitions().NewTransitionIn([] { core::Scenes().Restart(); });
}

void GamePausedScript::GiveUpButtonAction() { EndRunAsLost(); }

}  // namespace action
