/*
 * Follows one goal through a run. Actions and the clock update currentValue, then CheckGoal judges
 * the goal anew and refreshes the pad. Goals that ask for a ship do not use the counter: they are
 * judged by the current ship's type and level. The result lives in accomplished, while the flag
 * for earlier runs is not written here.
 */
#include "frontend/story/goal_struct.h"

#include <fmt/format.h>

#include "action/pad/canvas_cards_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"

namespace frontend {

core::EnumTable<GoalType> Enumerators(GoalType) {
  using enum GoalType;
  // Links each value to its name, for reading chapter files and for building text keys. A new
  // GoalType needs an entry here as well.
  static constexpr core::Enumerator<GoalType> table[] = {ENUMERATOR(none),
                                                         ENUMERATOR(goldCollected),
                                                         ENUMERATOR(diamondCollected),
                                                         ENUMERATOR(lootBoxCollected),
                                                         ENUMERATOR(elapsedTime),
                                                         ENUMERATOR(totalEnemiesDestroyed),
                                                         ENUMERATOR(shipsSimpleStaticDestroyed),
                                                         ENUMERATOR(shipsSimpleMovingDestroyed),
                                                         ENUMERATOR(shipsWarStaticDestroyed),
                                                         ENUMERATOR(shipsWarMovingDestroyed),
                                                         ENUMERATOR(minesDestroyed),
                                                         ENUMERATOR(totalUsedActions),
                                                         ENUMERATOR(aimingLaserTowerDestroyed),
                                                         ENUMERATOR(missileTowerDestroyed),
                                                         ENUMERATOR(shipTypeFighter),
                                                         ENUMERATOR(shipTypeBomber),
                                                         ENUMERATOR(shipTypeHarvester),
                                                         ENUMERATOR(shipTypeScout)};
  return table;
}

// Relies on the ship goals being the last values of GoalType and following each other in the order
// of ShipType: shipTypeHarvester is 162 - 160 = 2, the third ship. A kind added with a higher
// value would be taken for a ship.
std::optional<core::ShipType> ShipTypeOf(GoalType goalType) {
  if (goalType < GoalType::shipTypeFighter) return std::nullopt;
  return core::ShipType{static_cast<int>(goalType) - static_cast<int>(GoalType::shipTypeFighter)};
}

// Does not judge the goal: even a limit that a count of 0 meets stays unaccomplished until
// CheckGoal runs.
void GoalStruct::Reset() {
  currentValue = 0;
  accomplished = false;
}

void GoalStruct::AddAction(GoalType action) {
  if (action != goalType) return;
  ++currentValue;
  CheckGoal();
}

// Takes the whole time elapsed so far and replaces the old value, unlike AddAction, which adds
// one.
void GoalStruct::SetTime(std::int64_t timeElapsed) {
  if (goalType != GoalType::elapsedTime) return;
  currentValue = timeElapsed;
  CheckGoal();
}

// The flag is set before the refresh so that the pad can show the new state. There may be no pad,
// hence the test.
void GoalStruct::CheckGoal() {
  accomplished = IsMet();
  if (auto pad = core::Hub().CanvasCardsController()) pad->UpdateCanvasCardsUI();
}

// The ship's level is a minimum, so a higher one also meets the goal.
bool GoalStruct::IsMet() const {
  if (const auto shipType = ShipTypeOf(goalType)) {
    return core::CurrentShip().Type == *shipType && core::CurrentShip().Level >= valueToMet;
  }
  // Limits hold up to and including the value: 60 seconds are met at 60 and lost at 61. A count of
  // 5 is met from 5 on. A value of 0 has to be a limit too, since any count would satisfy at least
  // 0; as a limit, the first such action breaks it.
  const bool isLimit = goalType == GoalType::elapsedTime || goalType == GoalType::totalUsedActions || valueToMet == 0;
  return isLimit ? currentValue <= valueToMet : currentValue >= valueToMet;
}

std::string GoalStruct::DescriptionConstructor() const { return core::Tr(core::EnumName(goalType), valueToMet); }

std::string GoalStruct::GetStatusString() const {
  if (goalType == GoalType::elapsedTime || ShipTypeOf(goalType)) return {};
  return fmt::format("{}/{}", currentValue, valueToMet);
}

std::optional<int> GoalStruct::GetShipIndex() const {
  // The arcade can grant ships out of order, so a type's value is not its index.
  const auto& ships = core::Record().AllShips;
  for (int index = 0; index < std::ssize(ships); ++index) {
    // For a goal that asks for no ship, ShipTypeOf is empty and equals no type, so the loop finds
    // nothing.
    if (ships[index]->Type == ShipTypeOf(goalType)) return index;
  }
  return std::nullopt;
}

}  // namespace frontend
