// One of a mission's three goals: what it asks for, and how the current run is doing on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/progress/progress_enums.h"

namespace frontend {

// The names are text keys and appear in the chapter files.
enum class GoalType {
  none = 0,
  goldCollected = 10,
  diamondCollected = 11,
  lootBoxCollected = 12,
  elapsedTime = 50,
  totalEnemiesDestroyed = 100,
  shipsSimpleStaticDestroyed = 110,
  shipsSimpleMovingDestroyed = 111,
  shipsWarStaticDestroyed = 120,
  shipsWarMovingDestroyed = 121,
  minesDestroyed = 130,
  totalUsedActions = 140,
  aimingLaserTowerDestroyed = 150,
  missileTowerDestroyed = 151,
  shipTypeFighter = 160,
  shipTypeBomber = 161,
  shipTypeHarvester = 162,
  shipTypeScout = 163,
};
core::EnumTable<GoalType> Enumerators(GoalType);

// The ship that a goal of this kind asks for, if it asks for one.
std::optional<core::ShipType> ShipTypeOf(GoalType goalType);

struct GoalStruct {
  GoalType goalType = GoalType::none;
  // A count to reach (0: it must not happen), a limit on seconds or combos, or the level of the ship asked for.
  std::int64_t valueToMet = 0;
  std::int64_t currentValue = 0;
  std::int64_t points = 0;                // Experience for meeting it the first time.
  bool accomplished = false;              // Met in this run, so far: a limit can still be passed.
  bool accomplishedAndCommitted = false;  // Met in an earlier run.

  bool IsNewlyAccomplished() const { return accomplished && !accomplishedAndCommitted; }

  // For a new run. What earlier runs met stays met.
  void Reset();
  // Both ignore what does not concern this kind of goal.
  void AddAction(GoalType action);
  void SetTime(std::int64_t timeElapsed);
  // Judges the goal as it stands and refreshes the mission's goal rows.
  void CheckGoal();

  std::string DescriptionConstructor() const;
  // "3/5"; empty for a goal that counts nothing.
  std::string GetStatusString() const;
  // Where the ship that this goal asks for stands among the owned ships. None for other goals and ships not owned.
  std::optional<int> GetShipIndex() const;

 private:
  bool IsMet() const;
};

}  // namespace frontend
