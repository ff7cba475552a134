// The saved calendar of daily rewards: one entry for each day of the UTC month, claimed in order, one a day.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/cards/card_type.h"
#include "core/progress/progress_enums.h"
#include "core/progress/saved_form_fwd.h"
#include "engine/time/date_time.h"

namespace core {

// One definition of assets/ModelData/DailyRewards.json.
struct DailyRewardModel {
  int DailyRewardId = 0;   // the position it serves; 0 for the month's last
  std::string Award;       // an AwardType's name
  std::string AwardExtra;  // the amount, or for a card its name or "Random"

  // Empty when `Award` names no type.
  std::optional<core::AwardType> AwardType() const { return EnumFromName<core::AwardType>(Award); }
};

enum class RewardDayType { Claimed, Today, Coming };

struct DailyReward {
  DailyRewardModel Model;
  std::optional<core::CardType> CardType;  // drawn once, when the calendar is built

  core::RewardDayType RewardDayType = core::RewardDayType::Coming;  // not saved: filled on each query
  bool Claimed = false;                                             // not saved: filled on each query
};

class DailyRewards {
 public:
  int DaysRewarded = 0;                                       // claims made this month
  engine::DateTime LastRefreshed = engine::EarliestDateTime;  // the UTC date of the last claim

  // Builds the calendar anew, and marks the record for saving, when the month has changed. `definitions` must serve
  // every position.
  void CheckCalendar(std::span<const DailyRewardModel> definitions);

  // Positions count from 1. Empty beyond the calendar's end.
  std::optional<DailyReward> GetRewardForDay(int position) const;

 private:
  friend struct SavedForm<DailyRewards>;

  int _currentYear = 0;
  int _currentMonth = 0;
  std::vector<DailyReward> _dailyRewardsCalendar;
};

}  // namespace core
