// The calendar screen, over the home screen: one tile for each day of the month, and the key that claims today's.
#pragma once

#include "core/progress/daily_rewards.h"
#include "economy/quests/reward_view.h"
#include "engine/ui/text.h"

namespace frontend {
class ModalSetController;
}

namespace economy {

// One day's tile.
class RewardContainer : public engine::Component {
 public:
  engine::Ref<engine::Text> DayText;
  engine::Ref<RewardView> Reward;
  engine::Ref<engine::Widget> TodayMask;
  engine::Ref<engine::Widget> BackgroundOk;
  engine::Ref<engine::Widget> Check;

  void SetupView(const core::DailyReward& reward, int position);
};

class DailyRewardScript : public engine::Component {
 public:
  engine::Ref<engine::Text> MonthText;
  engine::Ref<engine::Text> DaysLeftText;
  engine::Ref<engine::Widget> Content;
  engine::Ref<engine::Widget> GrandPrize;  // holds the month's last tile
  engine::Ref<engine::Widget> ClaimButton;
  engine::Ref<engine::Widget> NextRewardIn;
  engine::Ref<engine::Text> NextRewardInTimer;
  engine::Ref<frontend::ModalSetController> ModalSet;

  void ClaimAction();
  void CloseAction();
  void FillRewards();

 private:
  void Start() override { FillRewards(); }
  void Update() override;
};

void BuildDailyReward(engine::Scene& scene);
RewardContainer& AddRewardContainer(engine::GameObject& grid);
RewardContainer& AddGrandPrize(engine::GameObject& holder);

}  // namespace economy
