// The calendar of daily rewards: one claim a UTC day, each taking the month's next entry whatever the date.
//
// Every query but IsTodayRewardWaiting first builds a new calendar when the month has changed.
#pragma once

#include <optional>
#include <vector>

#include "core/progress/daily_rewards.h"

namespace economy {

class DailyRewardController {
 public:
  // The definitions of assets/ModelData/DailyRewards.json, read once.
  static const std::vector<core::DailyRewardModel>& DailyRewardsModels();

  static bool IsTodayRewardWaiting();
  static int DaysRewardedThisMonth();
  // Empty when today's was claimed already. The reward modals credit it.
  static std::optional<core::DailyReward> ClaimTodayDailyReward();
  // Positions count from 1. Empty beyond the month's end.
  static std::optional<core::DailyReward> RewardForDay(int position);
};

}  // namespace economy
