/*
 * Compares the player's row on the segmented board before and after the upload to decide whether
 * the excerpt is shown. The earlier row is kept in _segmentedResult by UploadScore, and the later
 * one is read when the player presses continue. The continue button guards this order: the spinner
 * replaces it until the upload is through and a wait has passed, or until a failure's alert has
 * been answered.
 */
#include "online/arcade/arcade_end_controller.h"

#include "core/flow/transitions_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "economy/quests/challenge_controller.h"
#include "engine/scene/animator.h"
#include "online/analytics/analytics_controller.h"
#include "online/arcade/leaderboard_row_script.h"
#include "online/backend/play_fab_controller.h"

namespace online {

using core::Tr;

void ArcadeEndController::Start() {
  LeaderboardView->SetActive(false);
  DisableGameOverContinueButton();

  const auto xpStatus = SettleRun();
  // The score is gold plus XP, so 120 gold and 80 XP give 200. It must be set before the board is
  // requested and before UpdateView, because the upload, the event and the label all use it.
  _totalScore = core::Status().CurrentActionLoopGoldAmount() + core::Status().CurrentActionLoopXpAmount();
  // One row is requested, since UploadScore needs just the board's name and the player's own
  // entry.
  PlayFab().GetSegmentedLeaderboard(1, Owned([this](bool success, const LeaderboardResponse& board) {
                                      if (success) {
                                        UploadScore(board);
                                      } else {
                                        ShowErrorAlert();
                                      }
                                    }));

  UpdateView(xpStatus);
  economy::ChallengeController::Perform(core::ChallengeType::CompleteArcade);
  KeepSettlement();
  core::Transitions().NewTransitionOut(Owned([this] { ProgressBar->PointsAnimation(); }));
  AnalyticsController::ArcadeCompleteFirebase();
}

void ArcadeEndController::UpdateView(const core::XpProgressionStatusStruct& xpStatus) {
  GameOverText->Value = Tr("TryAgainText");
  TotalScoreText->Value = Tr("ArcadeEndTotalScore");
  TotalScoreNumber->Value = std::to_string(_totalScore);
  LeaderboardContinueButtonText->Value = Tr("ContinueButton");
  ShowTotals(xpStatus);
}

void ArcadeEndController::UploadScore(const LeaderboardResponse& before) {
  auto parameters = RunParameters();
  parameters["Score"] = _totalScore;
  // The event's name contains the board's, so it waits for the answer: a ship type "Falcon" on a
  // board "Daily" gives "Arcade [Falcon-Daily]".
  AnalyticsController::SendCustomEvent("Arcade [" + _ship->TypeName() + "-" + before.leaderboard + "]", parameters);

  // Copied before the upload, which may change the row. A player not yet on the board leaves the
  // optional empty, and HasImproved then answers false.
  if (const LeaderboardEntry* own = before.EntryOf(PlayFab().PlayFabPlayerId)) _segmentedResult = *own;
  PlayFab().UploadArcadeScore(_totalScore, Owned([this](bool success) {
                                if (!success) {
                                  ShowErrorAlert();
                                  return;
                                }
                                // The button returns after the wait, so the second reading of the
                                // board comes at least that long after the upload succeeded.
                                Invoke(
                                    core::Constants::ARCADE_END_WAIT_TIME, [this] { EnableGameOverContinueButton(); },
                                    engine::Clock::Real);
                              }));
}

void ArcadeEndController::GameOverContinueButtonPressed() {
  // Disabled first, so a second press cannot start another request while this one is under way.
  DisableGameOverContinueButton();
  PlayFab().GetSegmentedLeaderboard(ExcerptRows, Owned([this](bool, const LeaderboardResponse& board) {
                                      const LeaderboardEntry* own = board.EntryOf(PlayFab().PlayFabPlayerId);
                                      if (!own || !HasImproved(*own)) {
                                        ContinueNextScene();
                                        return;
                                      }
                                      // The subtraction yields the row's index, which is valid
                                      // because `own` points into this same board's entries.
                                      ConfigLeaderboardView(board, own - board.results.Leaderboard.data());
                                      ShowLeaderboardView();
                                    }));
}

bool ArcadeEndController::HasImproved(const LeaderboardEntry& now) const {
  // Both the place and the score must be better. Going from position 7 with 300 to position 4 with
  // 450 counts; reaching position 4 with the same 300, because others dropped out, does not.
  return _segmentedResult && now.Position < _segmentedResult->Position && now.StatValue > _segmentedResult->StatValue;
}

void ArcadeEndController::ConfigLeaderboardView(const LeaderboardResponse& board, std::ptrdiff_t ownIndex) {
  const auto& entries = board.results.Leaderboard;
  for (int row = 0; row < ExcerptRows; ++row) {
    // Centres the excerpt on the player. With ownIndex 4 the five rows show entries 2 to 6; with
    // ownIndex 0 the first two rows get -2 and -1 and are hidden. The index is signed so that it
    // can go below zero.
    const std::ptrdiff_t index = ownIndex + row - OwnRow;
    const bool exists = index >= 0 && index < std::ssize(entries);
    LeaderboardEntryObjects[row]->SetActive(exists);
    if (exists) LeaderboardEntryObjects[row]->Config(entries[index]);
  }
  // Positions count from 0, so 0 is first place. For valid positions exactly one of the three
  // badges is shown.
  GoldObject->SetActive(entries[ownIndex].Position == 0);
  SilverObject->SetActive(entries[ownIndex].Position == 1);
  ArrowObject->SetActive(entries[ownIndex].Position > 1);
  TitleLeaderboardText->Value = Tr(board.leaderboard);
}

void ArcadeEndController::ShowLeaderboardView() {
  GameOverView->SetActive(false);
  LeaderboardView->SetActive(true);
  // Played last, because the climb looks at which rows ConfigLeaderboardView has left active.
  LeaderboardAnimator->PlayState(ClimbState);
}

void ArcadeEndController::SetBusy(bool busy) {
  LoadingObject->SetActive(busy);
  GameOverContinueButton->SetActive(!busy);
}

void ArcadeEndController::ShowErrorAlert() {
  // A failure still brings the button back once the alert is answered, so the player can leave
  // without a connection.
  core::Utils::ShowAlertNoInternet(Owned([this](int) { EnableGameOverContinueButton(); }));
}

}  // namespace online
