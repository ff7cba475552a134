/*
 * Fills the briefing of the hub's current mission when the component starts: texts and goal rows
 * first, then the ship list. The goal ticks show earlier runs, because the mission recalls its
 * saved goals before the rows are drawn. The ship list empties itself before it is filled, so it
 * can be rebuilt on its own.
 */
#include "frontend/story/level_begin_script.h"

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "engine/base/log.h"
#include "frontend/ships/buy_more_item_script.h"
#include "frontend/story/chapter_controller.h"
#include "online/video/monetization_controller.h"

namespace frontend {

void LevelBeginScript::Start() {
  core::Hub().MonetizationController->PrepareVideo();
  HorizontalScrollSnap->PageChanged.Subscribe(*this, ShipSelected);
  SetupView();
  SetupShipList();
}

void LevelBeginScript::SetupView() {
  Mission& mission = *core::Hub().CurrentMission();
  mission.RecallCommittedGoals();
  MissionNumberText->Value = core::Story().GetCurrentChapterAndMission(mission);
  MissionDescText->Value = mission.MissionDesc();
  for (int i = 0; i < Mission::GoalCount; ++i) {
    const GoalStruct& goal = *mission.Goals()[i];
    Objectives[i].Goal.Show(goal, i == 0 ? "LevelBeginMainTitle" : "LevelBeginBonus");
    Objectives[i].Done->SetActive(goal.accomplishedAndCommitted);
  }
  core::Transitions().NewTransitionOut();
}

void LevelBeginScript::SetupShipList() {
  engine::ScrollView& list = *HorizontalScrollSnap;
  engine::DestroyChildren(list);
  const std::optional<int> bonusShip = core::Status().GetBonusShipIndex(*core::Hub().CurrentMission());
  // These items go in before the buy slots and in AllShips order, so that a ship's index doubles
  // as its page: with bonus ship 2, GoToPage below is given page 2.
  for (int index = 0; index < std::ssize(core::Record().AllShips); ++index) {
    ShipItemScript& item = AddShipItem(list);
    item.SetupLevelBegin(index, *core::Hub().CurrentMission());
    // Without a bonus ship the optional is empty and equals no index, so no item is marked.
    if (index == bonusShip) item.SetupBonus();
  }
  for (const auto type : core::EnumValues<core::ShipType>()) {
    if (!core::Record().GetShip(type)) AddBuyMoreItem(list).ConfigLevelBegin(type);
  }
  ShipSelected(list.CurrentPage());
  if (bonusShip) list.GoToPage(*bonusShip, false);
}

void LevelBeginScript::ShipSelected(int page) { engine::Log("CurrentPage: {}", page); }

void LevelBeginScript::BackButtonAction() {
  core::Transitions().NewTransitionIn(
      [id = core::Hub().CurrentMission()->MissionId] { core::Scenes().LoadMissionSelection(id); });
}

}  // namespace frontend
