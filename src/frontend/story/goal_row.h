// One goal as the briefing and the result screen list it: its icon, whether it is the main goal, and what it asks.
#pragma once

#include <array>

#include "engine/ui/text.h"
#include "frontend/story/mission.h"
#include "frontend/story/ui_item_container_script.h"

namespace frontend {

struct GoalRow {
  engine::Ref<engine::Widget> Row;  // Lays out from left to right; a screen adds its marks at the end.
  engine::Ref<UIItemContainerScript> ContainerScript;
  engine::Ref<engine::Text> TypeText;
  engine::Ref<engine::Text> Text;

  // A goal that an earlier run has met steps back.
  void Show(const GoalStruct& goal, std::string_view typeKey) const;
};

struct GoalsPanel {
  engine::Shape& Card;
  std::array<GoalRow, Mission::GoalCount> Rows;
};

// A paper card with the three rows of a mission, as an item of a column.
GoalsPanel AddGoalsPanel(engine::GameObject& column);

}  // namespace frontend
