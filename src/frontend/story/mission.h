// A story mission. Chapters hold read-only templates; the mission being played is a copy (GameManager::CurrentMission)
// whose goals carry the state of the run. Compare missions by MissionId.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/progress/mission_status_model.h"
#include "frontend/story/goal_struct.h"

namespace frontend {

struct Chapter;

class Mission {
 public:
  static constexpr int GoalCount = 3;

  int MissionId = 0;
  std::string SceneName;
  int EnergyCost = 5;
  GoalStruct firstGoal;  // The main goal: meeting it finishes the mission.
  GoalStruct secondGoal;
  GoalStruct thirdGoal;

  std::array<GoalStruct*, GoalCount> Goals() { return {&firstGoal, &secondGoal, &thirdGoal}; }
  std::array<const GoalStruct*, GoalCount> Goals() const { return {&firstGoal, &secondGoal, &thirdGoal}; }

  // The run.
  void ResetGoals();
  // Marks the goals that earlier runs have met.
  void RecallCommittedGoals();
  // The one entry for the run's events. elapsedTime, sent at the end of the stage, also stops the run's clock.
  void GoalAction(GoalType goalType);
  // The verdict at the end of the stage, which settles the goals that no event has touched.
  void CheckGoals();
  // Merges the run into the saved status, if there is one. Call before the run's boxes go into the warehouse.
  void CommitGoals() const;

  // The saved status; a blank one, which is not stored, for a mission that has none. Nothing here requests a save.
  std::shared_ptr<core::MissionStatusModel> GetMissionStatus() const;
  void WriteMissionStatus(std::shared_ptr<core::MissionStatusModel> missionStatus) const;
  void SeenAds() const;
  void UsedDiamonds(int diamonds) const;
  void AddAttempt() const;

  // Which goals have been met in any run.
  std::array<bool, GoalCount> SavedGoals() const;
  bool IsFinished() const { return SavedGoals()[0]; }
  int CountSavedGoals() const;
  bool AllGoalsCompleted() const { return CountSavedGoals() == GoalCount; }

  const Chapter* GetChapter() const;
  // The first owned ship that a goal still unmet asks for, as an index into Progress::AllShips.
  std::optional<int> GetShipIndex() const;
  std::string MissionDesc() const;

 private:
  void SetElapsedTime();
  void AddGoalAction(GoalType goalType);
  void AddToStatus(int core::MissionStatusModel::*counter, int amount) const;
};

}  // namespace frontend
