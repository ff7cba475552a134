// The icon of a goal's kind, or of a loot box's size: AddWidget<UIItemContainerScript>(row, Item(64, 64)).
#pragma once

#include "core/progress/progress_enums.h"
#include "engine/ui/image.h"
#include "frontend/story/goal_struct.h"

namespace frontend {

class UIItemContainerScript : public engine::Image {
 public:
  explicit UIItemContainerScript(engine::Placement place) : Image(place) {}

  // GoalType::none and LootBoxSizeType::None show nothing.
  void LoadGoalPrefab(GoalType goalType);
  void LoadBoxPrefab(core::LootBoxSizeType size);
};

}  // namespace frontend
