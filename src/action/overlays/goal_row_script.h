// One goal of the mission in the corner of the run's screen. It blinks when the goal is first met.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace frontend {
struct GoalStruct;
}

namespace action {

class GoalRowScript : public engine::Widget {
 public:
  using Widget::Widget;

  engine::Ref<engine::Text> GoalLabel;
  engine::Ref<engine::Text> AmountLabel;
  engine::Ref<engine::Widget> Check;
  // The lit star.
  engine::Ref<engine::Widget> Blink;
  bool PreviouslyAccomplished = false;

  // A goal met in an earlier run hides the row.
  void UpdateGoalRow(const frontend::GoalStruct& goal);

 private:
  void Animate();
};

}  // namespace action
