/*
 * Decides which reward of the monthly calendar is due, hands it out, and tells how each day's tile
 * stands. The state lives in the player's record as two values: how many days were rewarded, and
 * the day of the last claim. Calendar() brings that state up to date against the definitions
 * before it is read, so new queries that use DaysRewarded should go through it.
 */
#include "economy/daily/daily_reward_controller.h"

#include "core/helpers/json_helper.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "engine/base/assets.h"
#include "engine/time/time.h"
#include "online/analytics/analytics_controller.h"

namespace core {
// A key missing from the JSON leaves the field at its default instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardModel, DailyRewardId, Award, AwardExtra)
}

namespace economy {
namespace {

using core::RewardDayType;

// Cut to the start of the UTC day, so that comparing two of these values compares days and not
// hours.
engine::DateTime Today() { return engine::StartOfDay(engine::Time::UtcNow()); }

core::DailyRewards& Calendar() {
  core::DailyRewards& calendar = core::Record().DailyRewards;
  calendar.CheckCalendar(DailyRewardController::DailyRewardsModels());
  return calendar;
}

}  // namespace

const std::vector<core::DailyRewardModel>& DailyRewardController::DailyRewardsModels() {
  static const auto models =
      core::JsonHelper::FromJson<core::DailyRewardModel>(engine::ReadAsset("ModelData/DailyRewards.json"));
  return models;
}

bool DailyRewardController::IsTodayRewardWaiting() { return core::Record().DailyRewards.LastRefreshed < Today(); }

int DailyRewardController::DaysRewardedThisMonth() { return Calendar().DaysRewarded; }

std::optional<core::DailyReward> DailyRewardController::ClaimTodayDailyReward() {
  core::DailyRewards& calendar = Calendar();
  if (!IsTodayRewardWaiting() || !calendar.GetRewardForDay(calendar.DaysRewarded + 1)) return std::nullopt;
  // Both values change before RewardForDay is called, so the reward it returns is already marked
  // as claimed.
  ++calendar.DaysRewarded;
  calendar.LastRefreshed = Today();
  online::AnalyticsController::CountAndSend("RewardDaily", core::Record().TotalRewardDailyCollected);
  return RewardForDay(calendar.DaysRewarded);
}

std::optional<core::DailyReward> DailyRewardController::RewardForDay(int position) {
  const core::DailyRewards& calendar = Calendar();
  auto reward = calendar.GetRewardForDay(position);
  if (!reward) return reward;

  const bool claimedToday = calendar.LastRefreshed == Today();
  // With 4 days rewarded and today's unclaimed, today is 5: position 4 is Claimed, 5 Today, 6
  // Coming. After the claim 5 are rewarded and today is still 5, so that entry has Claimed set
  // while its type remains Today.
  const int today = calendar.DaysRewarded + (claimedToday ? 0 : 1);
  reward->Claimed = position <= calendar.DaysRewarded;
  reward->RewardDayType = position < today    ? RewardDayType::Claimed
                          : position == today ? RewardDayType::Today
                                              : RewardDayType::Coming;
  return reward;
}

}  // namespace economy
