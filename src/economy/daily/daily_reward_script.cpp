/*
 * Runs the calendar screen: it draws the month, counts down to the next reward and carries out a
 * claim. FillRewards rebuilds everything from the controller, once at the start and again after
 * each claim, so the tiles hold no state of their own. Claiming goes through the controller first,
 * and only a reward that it really hands out reaches the modals.
 */
#include "economy/daily/daily_reward_script.h"

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/countdown_text.h"
#include "economy/daily/daily_reward_controller.h"
#include "frontend/home/new_home_controller.h"
#include "frontend/modals/modal_set_controller.h"

namespace economy {

using core::RewardDayType;
using core::Tr;

void RewardContainer::SetupView(const core::DailyReward& reward, int position) {
  DayText->Value = Tr("DailyRewardsContainerDay", position);
  // Today's tile, once claimed, gets the check mark but keeps its gold frame and no cover, since
  // its type is still Today.
  Check->SetActive(reward.Claimed);
  BackgroundOk->SetActive(reward.RewardDayType == RewardDayType::Claimed);
  TodayMask->SetActive(reward.RewardDayType == RewardDayType::Today);
  // An entry without a recognised award type leaves the reward view as it was built.
  if (const auto award = reward.Model.AwardType()) Reward->Show(*award, reward.Model.AwardExtra, reward.CardType);
}

void DailyRewardScript::Update() { NextRewardInTimer->Value = core::UntilUtcMidnight(); }

void DailyRewardScript::FillRewards() {
  const auto today = engine::DateOf(engine::Time::UtcNow());
  const std::chrono::day lastDay = (today.year() / today.month() / std::chrono::last).day();
  MonthText->Value = Tr("DailyRewardsMonth" + std::to_string(unsigned{today.month()}));
  // On the 10th of a month of 31 days this is 21; on the last day it is 0.
  DaysLeftText->Value = Tr("DailyRewardsDays", (lastDay - today.day()).count());

  const bool waiting = DailyRewardController::IsTodayRewardWaiting();
  ClaimButton->SetActive(waiting);
  NextRewardIn->SetActive(!waiting);

  // Both holders are emptied first, or a refill after a claim would add a second set of tiles.
  engine::DestroyChildren(*Content);
  engine::DestroyChildren(*GrandPrize);
  // Ends at the first position without a reward, so the month's length is not needed as a bound.
  for (int position = 1; const auto reward = DailyRewardController::RewardForDay(position); ++position) {
    const bool isLast = std::chrono::day(position) == lastDay;
    (isLast ? AddGrandPrize(*GrandPrize) : AddRewardContainer(*Content)).SetupView(*reward, position);
  }
  // The home screen may not be there; if it is, its notifications must follow the claim.
  if (auto* home = frontend::NewHomeController::Find()) home->RefreshRewardsNotifications();
}

void DailyRewardScript::ClaimAction() {
  const auto reward = DailyRewardController::ClaimTodayDailyReward();
  if (!reward) return;
  ModalSet->ShowDailyReward(*reward);
  FillRewards();
}

void DailyRewardScript::CloseAction() { core::Scenes().UnloadDailyReward(); }

}  // namespace economy
