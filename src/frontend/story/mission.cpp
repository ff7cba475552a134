/*
 * Passes the events of a run to the mission's three goals and merges the outcome into the saved
 * record. The goals hold the state of the run, while the status stored under MissionId holds what
 * has been met and counted over all runs. GoalAction feeds the goals, CheckGoals settles them and
 * CommitGoals merges them, so the commit comes last. The counters for ads, diamonds and attempts
 * bypass the goals and go straight to the status.
 */
#include "frontend/story/mission.h"

#include <algorithm>

#include "core/clock/time_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "frontend/story/chapter_controller.h"

namespace frontend {

void Mission::ResetGoals() {
  // What earlier runs met stays met, also in the combo tutorial: a replay pays no goal twice.
  for (GoalStruct* goal : Goals()) goal->Reset();
}

void Mission::RecallCommittedGoals() {
  const auto saved = SavedGoals();
  for (int i = 0; i < GoalCount; ++i) Goals()[i]->accomplishedAndCommitted = saved[i];
}

void Mission::GoalAction(GoalType goalType) {
  if (goalType == GoalType::elapsedTime) {
    SetElapsedTime();
  } else {
    AddGoalAction(goalType);
  }
}

void Mission::SetElapsedTime() {
  // Reading the clock also stops it, so it is read once and every goal gets the same number of
  // seconds.
  const std::int64_t seconds = core::GameClock().StopAndGetActionLoopTimeElapsedInSeconds();
  for (GoalStruct* goal : Goals()) goal->SetTime(seconds);
}

void Mission::AddGoalAction(GoalType goalType) {
  for (GoalStruct* goal : Goals()) goal->AddAction(goalType);
}

void Mission::CheckGoals() {
  for (GoalStruct* goal : Goals()) goal->CheckGoal();
}

void Mission::CommitGoals() const {
  const auto status = core::Record().GetMissionStatus(MissionId);
  // No status is created here: unless one was stored before, for instance by AddAttempt, the run
  // leaves no trace.
  if (!status) return;
  // A goal met in an earlier run stays met when this run misses it: true |= false is still true.
  status->FirstObjectiveAccomplished |= firstGoal.accomplished;
  status->SecondObjectiveAccomplished |= secondGoal.accomplished;
  status->ThirdObjectiveAccomplished |= thirdGoal.accomplished;
  // Unlike the flags above, these amounts add up, so a second call for the same run would count
  // them twice.
  status->DiamondsCollected += static_cast<int>(core::Status().CurrentActionLoopDiamondAmount());
  // Boxes that find no room stay in the stage for the next run.
  if (!core::Record().IsWareHouseFull()) {
    status->LootBoxesCollected += static_cast<int>(core::Status().CurrentActionLoopLootBoxAmount());
  }
  WriteMissionStatus(status);
}

std::shared_ptr<core::MissionStatusModel> Mission::GetMissionStatus() const {
  if (auto stored = core::Record().GetMissionStatus(MissionId)) return stored;
  return std::make_shared<core::MissionStatusModel>(core::MissionStatusModel{.MissionNumber = MissionId});
}

void Mission::WriteMissionStatus(std::shared_ptr<core::MissionStatusModel> missionStatus) const {
  core::Record().SetMissionStatus(std::move(missionStatus));
}

void Mission::SeenAds() const { AddToStatus(&core::MissionStatusModel::Ads, 1); }

void Mission::UsedDiamonds(int diamonds) const { AddToStatus(&core::MissionStatusModel::UsedDiamonds, diamonds); }

void Mission::AddAttempt() const { AddToStatus(&core::MissionStatusModel::Attempts, 1); }

void Mission::AddToStatus(int core::MissionStatusModel::*counter, int amount) const {
  // This may be a blank status that the record does not hold yet; the write below is what stores
  // it.
  const auto status = GetMissionStatus();
  (*status).*counter += amount;
  WriteMissionStatus(status);
}

std::array<bool, Mission::GoalCount> Mission::SavedGoals() const {
  const auto status = core::Record().GetMissionStatus(MissionId);
  // With nothing saved, the empty braces make all three flags false.
  if (!status) return {};
  return {status->FirstObjectiveAccomplished, status->SecondObjectiveAccomplished, status->ThirdObjectiveAccomplished};
}

int Mission::CountSavedGoals() const { return static_cast<int>(std::ranges::count(SavedGoals(), true)); }

const Chapter* Mission::GetChapter() const { return core::Story().GetChapter(*this); }

std::optional<int> Mission::GetShipIndex() const {
  const auto saved = SavedGoals();
  for (int i = 0; i < GoalCount; ++i) {
    // If the first and third goals ask for owned ships 4 and 2 and the first is already saved, the
    // result is 2.
    if (const auto index = Goals()[i]->GetShipIndex(); index && !saved[i]) return index;
  }
  return std::nullopt;
}

std::string Mission::MissionDesc() const { return core::Tr(std::to_string(MissionId) + "-MissionDesc"); }

}  // namespace frontend
