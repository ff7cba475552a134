/*
 * Rebuilds the reward calendar when the UTC month or year differs from the saved one, then serves
 * entries from it by position.
 */
#include "core/progress/daily_rewards.h"

#include <algorithm>
#include <stdexcept>

#include "core/cards/cards_controller.h"
#include "core/hub/game.h"
#include "engine/time/time.h"

namespace core {
namespace {

DailyReward RewardFrom(std::span<const DailyRewardModel> definitions, int id) {
  const auto model = std::ranges::find(definitions, id, &DailyRewardModel::DailyRewardId);
  if (model == definitions.end()) throw std::out_of_range("No daily reward has the id " + std::to_string(id));
  const bool isRandomCard = model->AwardType() == AwardType::Card && model->AwardExtra == "Random";
  // The card is drawn here and stored with the entry, so a day shows the same prize on each query.
  return {*model, isRandomCard ? CardsController::GetRandomMegaCard() : std::nullopt};
}

}  // namespace

void DailyRewards::CheckCalendar(std::span<const DailyRewardModel> definitions) {
  const auto today = engine::DateOf(engine::Time::UtcNow());
  const int year{today.year()};
  const int month = static_cast<int>(unsigned{today.month()});
  if (year == _currentYear && month == _currentMonth) return;

  const int days = static_cast<int>(unsigned{(today.year() / today.month() / std::chrono::last).day()});
  std::vector<DailyReward> calendar;
  // The remainder maps the last day to id 0: in a 30-day month, positions 1 to 29 take ids 1 to 29
  // and position 30 takes 0.
  for (int position = 1; position <= days; ++position) calendar.push_back(RewardFrom(definitions, position % days));
  // RewardFrom may throw, so the saved state changes only once the whole calendar is built.
  _dailyRewardsCalendar = std::move(calendar);
  _currentYear = year;
  _currentMonth = month;
  DaysRewarded = 0;
  PersistNow();
}

std::optional<DailyReward> DailyRewards::GetRewardForDay(int position) const {
  if (position < 1 || position > std::ssize(_dailyRewardsCalendar)) return std::nullopt;
  return _dailyRewardsCalendar[position - 1];
}

}  // namespace core
