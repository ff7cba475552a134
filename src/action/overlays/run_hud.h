// The read-outs along the top of a run: the mission's goals, the run's totals and clock, and in the arcade the score
// and the next rival to beat.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace action {

class GoalRowScript;

class RunHud : public engine::Widget {
 public:
  using Widget::Widget;

  engine::Ref<engine::Widget> GoalsContainer;
  std::array<engine::Ref<GoalRowScript>, 3> GoalRows;
  engine::Ref<engine::Widget> HelpButton;

  engine::Ref<engine::Widget> XPContainer;
  engine::Ref<engine::Widget> CoinsContainer;
  engine::Ref<engine::Widget> TimerContainer;
  engine::Ref<engine::Text> pointsAmountText;
  engine::Ref<engine::Text> goldAmountText;
  engine::Ref<engine::Text> MovesAmountText;
  engine::Ref<engine::Text> TimerText;
  // Each is the only child of its badge.
  engine::Ref<engine::Text> BonusShipMultiplierXpText;
  engine::Ref<engine::Text> BonusShipMultiplierGoldText;

  engine::Ref<engine::Widget> ArcadeScoreContainer;
  engine::Ref<engine::Text> ArcadeScoreText;
  engine::Ref<engine::Widget> NextFriendContainer;
  engine::Ref<engine::Widget> FriendImageHolder;
  engine::Ref<engine::Text> FriendNameText;
  engine::Ref<engine::Text> FriendScoreText;

  void Refresh();
  // Where collected gold is counted, on the canvas.
  engine::Vec2 GoldCounterCenter() const;

 private:
  void Start() override;
  void Update() override;

  void UpdateGoals();
  void ConfigArcade();
  void UpdateArcade();
  void UpdateCurrentEntry(int row);

  // The rival's row on the leaderboard.
  std::optional<int> _currentEntry;
};

}  // namespace action
