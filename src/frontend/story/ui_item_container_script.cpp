/*
 * Turns a goal kind or a loot box size into the picture this widget shows. Both loaders overwrite
 * the same Source, so the later call wins.
 */
#include "frontend/story/ui_item_container_script.h"

#include <map>

namespace frontend {
namespace {

using core::LootBoxSizeType;

// Every other kind has a picture of its own name in goals/.
const std::map<GoalType, const char*> BorrowedGoalIcons = {
    {GoalType::goldCollected, "icons/gold"},         {GoalType::diamondCollected, "icons/diamond"},
    {GoalType::lootBoxCollected, "icons/box_small"}, {GoalType::shipTypeFighter, "ships/fighter"},
    {GoalType::shipTypeBomber, "ships/bomber"},      {GoalType::shipTypeHarvester, "ships/harvester"},
    {GoalType::shipTypeScout, "ships/scout"},
};

const std::map<LootBoxSizeType, const char*> BoxIcons = {
    {LootBoxSizeType::Small, "icons/box_small"},
    {LootBoxSizeType::Medium, "icons/box_medium"},
    {LootBoxSizeType::Big, "icons/box_big"},
};

}  // namespace

void UIItemContainerScript::LoadGoalPrefab(GoalType goalType) {
  if (BorrowedGoalIcons.contains(goalType)) {
    Source = BorrowedGoalIcons.at(goalType);
  } else {
    // The enumerator's name becomes part of the path, so a kind outside the table needs a picture
    // called exactly that.
    Source = goalType == GoalType::none ? engine::Picture() : "goals/" + core::EnumName(goalType);
  }
}

void UIItemContainerScript::LoadBoxPrefab(LootBoxSizeType size) {
  // A size missing from the table clears the picture; calling at() alone would throw for it.
  Source = BoxIcons.contains(size) ? BoxIcons.at(size) : engine::Picture();
}

}  // namespace frontend
