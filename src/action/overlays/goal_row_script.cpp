/*
 * Shows a goal's text, status and check mark, and blinks the text and the mark when the goal is
 * first found accomplished.
 */
#include "action/overlays/goal_row_script.h"

#include "action/pad/blink.h"
#include "frontend/story/goal_struct.h"

namespace action {

void GoalRowScript::UpdateGoalRow(const frontend::GoalStruct& goal) {
  if (goal.accomplishedAndCommitted) {
    SetActive(false);
    return;
  }
  // The flag is touched only for an accomplished goal, so it stays false until then and later
  // updates do not blink again.
  if (goal.accomplished && !std::exchange(PreviouslyAccomplished, true)) Animate();
  GoalLabel->Value = goal.DescriptionConstructor();
  AmountLabel->Value = goal.accomplished ? "" : goal.GetStatusString();
  Check->SetActive(goal.accomplished);
  Blink->SetActive(goal.accomplished);
}

void GoalRowScript::Animate() {
  Play(action::Blink(*GoalLabel, core::Constants::BLINK_INTERVALS));
  Play(action::Blink(*Check, core::Constants::BLINK_INTERVALS));
}

}  // namespace action
