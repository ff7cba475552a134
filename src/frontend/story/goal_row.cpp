/*
 * Lays out the goal rows and fills them in two separate steps. AddGoalsPanel creates the rows
 * blank and returns references to their parts; Show then writes a goal into a row, so it can be
 * called again when the goal changes.
 */
#include "frontend/story/goal_row.h"

#include "core/text/i18n_manager.h"
#include "core/tuning/constants.h"
#include "look/kit.h"

namespace frontend {

using namespace engine;
using core::Constants;

namespace {

constexpr float RowHeight = 94;

GoalRow AddGoalRow(GameObject& panel, Color typeColor) {
  GoalRow goal;
  goal.Row = Group(panel, Item(0, RowHeight), Row(14));
  auto& tile = look::Panel(*goal.Row, Item(72, 72), look::Tile());
  goal.ContainerScript = AddWidget<UIItemContainerScript>(tile, Fill(6));
  auto& words = Group(*goal.Row, Grow(), Column(0, {0, 4}, Align::Center));
  goal.TypeText = look::Label(words, Item(0, 24), look::Caption().In(typeColor).Left());
  // One line, shrunk where it is long: two would fill the row to its edges.
  goal.Text = look::Label(words, Item(), look::Body().Left().OneLine());
  return goal;
}

}  // namespace

// The ink depends only on what an earlier run has met. A goal met just in this run keeps the same
// ink as an open one, despite the constant's name.
void GoalRow::Show(const GoalStruct& goal, std::string_view typeKey) const {
  ContainerScript->LoadGoalPrefab(goal.goalType);
  TypeText->Value = core::Tr(typeKey);
  Text->Value = goal.DescriptionConstructor();
  Text->Style.Ink =
      goal.accomplishedAndCommitted ? Constants::COLOR_OBJECTIVE_DONE : Constants::COLOR_OBJECTIVE_ACCOMPLISHED;
}

GoalsPanel AddGoalsPanel(GameObject& column) {
  Shape& card = look::Panel(column, Item(), look::Card(), Column(0, {22, 10}));
  card.Object().Add<look::Entrance>(0.1f);
  GoalsPanel panel{card, {}};
  // The first row is the main goal and gets the red caption. A divider goes before each row but
  // the first, so three rows have two.
  for (int i = 0; i < Mission::GoalCount; ++i) {
    if (i > 0) look::Divider(card);
    panel.Rows[i] = AddGoalRow(card, i == 0 ? look::Red : look::Slate);
  }
  return panel;
}

}  // namespace frontend
