/*
 * Feeds the display of a run from the player's status, the current mission and the loaded
 * leaderboard. Start() decides which counters show and calls Refresh(). From then on Update()
 * keeps the timer and the moves current, while points, gold, goals and the arcade score change
 * only with Refresh(). In arcade mode _currentEntry is the board index of the rival shown, which
 * moves towards 0 as the score overtakes them.
 */
#include "action/overlays/run_hud.h"

#include <algorithm>

#include "action/overlays/goal_row_script.h"
#include "core/clock/time_controller.h"
#include "core/flow/scene_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "frontend/story/mission.h"
#include "look/kit.h"
#include "online/backend/arcade_records.h"
#include "online/backend/play_fab_controller.h"

namespace action {

using namespace engine;
using core::Status;

namespace {

// Without a response this is an empty list, so callers can search it without asking first. The
// list is static because a reference to it is returned.
const std::vector<online::LeaderboardEntry>& Board() {
  static const std::vector<online::LeaderboardEntry> None;
  const auto& response = core::Scenes().LeaderboardResponse;
  return response ? response->results.Leaderboard : None;
}

// A number that changes gives a little jump.
void ShowAmount(Text& label, std::int64_t amount) {
  const std::string before = std::exchange(label.Value, std::to_string(amount));
  // The first value and an unchanged one appear without a jump.
  if (before.empty() || before == label.Value) return;
  label.Play(Progress(label, 0.25f, [&label](float t) { label.Object().SetScale(Mix(1.25f, 1.f, t)); }).RealTime());
}

}  // namespace

void RunHud::Start() {
  const int bonus = Status().CurrentActionLoopBonusShipMultiplier();
  for (const Ref<Text>& text : {BonusShipMultiplierXpText, BonusShipMultiplierGoldText}) {
    text->Value = "x" + std::to_string(bonus);
    text->ParentWidget()->SetActive(bonus > 0);
  }

  const bool arcade = core::Scenes().CurrentGameMode() == core::GameMode::ArcadeMode;
  XPContainer->SetActive(!arcade);
  CoinsContainer->SetActive(!arcade);
  ArcadeScoreContainer->SetActive(arcade);
  HelpButton->SetActive(core::Hub().CurrentMission() != nullptr);
  // Comes before Refresh(), whose UpdateArcade() searches from the entry set here.
  if (arcade) ConfigArcade();
  Refresh();
}

void RunHud::Update() {
  if (TimerContainer->Object().IsActive()) TimerText->Value = core::GameClock().GetActionLoopTimeElapsedString();
  ShowAmount(*MovesAmountText, Status().CurrentActionLoopActions);
}

void RunHud::Refresh() {
  ShowAmount(*pointsAmountText, Status().CurrentActionLoopXpAmount());
  ShowAmount(*goldAmountText, Status().CurrentActionLoopGoldAmount());
  UpdateGoals();
  if (ArcadeScoreContainer->Object().IsActive()) UpdateArcade();
}

Vec2 RunHud::GoldCounterCenter() const {
  // Arcade mode hides the coin counter and counts gold into the score, so the score stands in for
  // it.
  return (CoinsContainer->Object().IsActive() ? goldAmountText : ArcadeScoreText)->Center();
}

void RunHud::UpdateGoals() {
  const frontend::Mission* mission = core::Hub().CurrentMission();
  bool anyOpen = false;
  // Without a mission the loop does not run, anyOpen stays false and the whole container is
  // hidden.
  for (int i = 0; mission && i < frontend::Mission::GoalCount; ++i) {
    const frontend::GoalStruct& goal = *mission->Goals()[i];
    GoalRows[i]->UpdateGoalRow(goal);
    if (goal.accomplishedAndCommitted) continue;
    anyOpen = true;
    if (goal.goalType == frontend::GoalType::elapsedTime) TimerContainer->SetActive(true);
  }
  GoalsContainer->SetActive(anyOpen);
}

void RunHud::ConfigArcade() {
  const auto own =
      std::ranges::find(Board(), core::Hub().PlayFabController->PlayFabPlayerId, &online::LeaderboardEntry::PlayFabId);
  // Picks the entry just above the player's own: found at 4, it shows 3. At the top, -1 is raised
  // to 0 and the player's own entry shows. A player who is not on the board sets nothing here.
  if (own != Board().end()) UpdateCurrentEntry(std::max(static_cast<int>(own - Board().begin()) - 1, 0));
}

void RunHud::UpdateArcade() {
  const std::int64_t score = Status().CurrentActionLoopGoldAmount() + Status().CurrentActionLoopXpAmount();
  ShowAmount(*ArcadeScoreText, score);
  // Walks up from the rival shown, or from the last entry, to the first with more than the score.
  // With 900, 500 and 200 on the board, a score of 300 shows row 1. If nobody is ahead, the
  // display stays as it is; an empty board starts at -1 and skips the loop.
  for (int row = _currentEntry.value_or(static_cast<int>(Board().size()) - 1); row >= 0; --row) {
    if (Board()[row].StatValue > score) {
      UpdateCurrentEntry(row);
      return;
    }
  }
}

void RunHud::UpdateCurrentEntry(int row) {
  // The field starts out empty, and an empty optional equals no row, so the first call passes even
  // for row 0.
  if (std::exchange(_currentEntry, row) == row) return;
  const online::LeaderboardEntry& entry = Board()[row];
  NextFriendContainer->SetActive(true);
  FriendNameText->Value = entry.ShownName();
  FriendScoreText->Value = std::to_string(entry.StatValue);
  // A new image, so that a slow download cannot put the last rival's face on this one.
  DestroyChildren(*FriendImageHolder);
  Image& face = look::Icon(*FriendImageHolder, Fill(), "icons/avatar");
  // Without an address the stock avatar icon stays.
  if (!entry.Profile.AvatarUrl.empty()) core::Utils::LoadImage(entry.Profile.AvatarUrl, face);
}

}  // namespace action
