/*
 * Turns a mission's goal into the worths and costs that the planner weighs, through a table that
 * pairs each kind of thing with the goal that counts it.
 */
#include "bot/goals.h"

#include <map>

namespace bot {
namespace {

using frontend::GoalType;

const std::map<MarkerKind, GoalType> OwnGoals = {
    {MarkerKind::Gold, GoalType::goldCollected},
    {MarkerKind::Diamond, GoalType::diamondCollected},
    {MarkerKind::LootBox, GoalType::lootBoxCollected},
    {MarkerKind::Mine, GoalType::minesDestroyed},
    {MarkerKind::ShipSimpleStatic, GoalType::shipsSimpleStaticDestroyed},
    {MarkerKind::ShipSimpleMoving, GoalType::shipsSimpleMovingDestroyed},
    {MarkerKind::ShipWarStatic, GoalType::shipsWarStaticDestroyed},
    {MarkerKind::ShipWarMoving, GoalType::shipsWarMovingDestroyed},
    {MarkerKind::AimingLaserTower, GoalType::aimingLaserTowerDestroyed},
    {MarkerKind::MissileTower, GoalType::missileTowerDestroyed},
};

// Against 1 for other things in the table, so one thing that serves the goal outweighs nine that
// do not.
constexpr float GoalWorth = 10;
// How much dearer combos and seconds are when the goal is to use few of them.
constexpr float Haste = 30;

}  // namespace

bool CountsFor(MarkerKind kind, GoalType goal) {
  // Mines count here too, asteroids and items do not.
  if (goal == GoalType::totalEnemiesDestroyed) return Thing{{kind}}.IsEnemy();
  const auto own = OwnGoals.find(kind);
  return own != OwnGoals.end() && own->second == goal;
}

Priorities PrioritiesFor(GoalType goal) {
  Priorities priorities;
  // Kinds missing from the table, such as asteroids, keep a worth of 0.
  for (const auto& [kind, own] : OwnGoals) priorities[kind] = CountsFor(kind, goal) ? GoalWorth : 1;
  // With the default costs a combo now costs 30, more than the worth of two goal things. For
  // elapsedTime a second also goes from 0.1 to 3.
  if (goal == GoalType::totalUsedActions || goal == GoalType::elapsedTime) priorities.ComboCost *= Haste;
  if (goal == GoalType::elapsedTime) priorities.CostPerSecond *= Haste;
  return priorities;
}

}  // namespace bot
