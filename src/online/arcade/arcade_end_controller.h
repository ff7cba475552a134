// The screen after an arcade run. It banks the run before it asks the backend anything, so a failure loses only the
// score; then it uploads, and on the way out shows the rows around the player if they have moved up.
#pragma once

#include <array>
#include <optional>

#include "frontend/results/result_screen.h"
#include "online/backend/arcade_records.h"

namespace engine {
class Animator;
}

namespace online {

class LeaderboardRowScript;

class ArcadeEndController : public frontend::ResultScreen {
 public:
  static constexpr int ExcerptRows = 5;
  static constexpr int OwnRow = 2;
  static constexpr const char* ClimbState = "Climb";

  ArcadeEndController() : ResultScreen("ArcadeEndTypeAndLevel") {}

  engine::Ref<engine::Widget> GameOverView;
  engine::Ref<engine::Text> GameOverText;
  engine::Ref<engine::Text> TotalScoreText;
  engine::Ref<engine::Text> TotalScoreNumber;
  engine::Ref<engine::Widget> GameOverContinueButton;
  engine::Ref<engine::Widget> LoadingObject;

  engine::Ref<engine::Widget> LeaderboardView;
  engine::Ref<engine::Animator> LeaderboardAnimator;
  engine::Ref<engine::Text> TitleLeaderboardText;
  std::array<engine::Ref<LeaderboardRowScript>, ExcerptRows> LeaderboardEntryObjects;
  // The badge for first place, for second, and for any other.
  engine::Ref<engine::Widget> GoldObject;
  engine::Ref<engine::Widget> SilverObject;
  engine::Ref<engine::Widget> ArrowObject;
  engine::Ref<engine::Text> LeaderboardContinueButtonText;

  void GameOverContinueButtonPressed();
  using ResultScreen::ContinueNextScene;

 private:
  void Start() override;

  void UpdateView(const core::XpProgressionStatusStruct& xpStatus);
  void UploadScore(const LeaderboardResponse& before);
  bool HasImproved(const LeaderboardEntry& now) const;
  void ConfigLeaderboardView(const LeaderboardResponse& board, std::ptrdiff_t ownIndex);
  void ShowLeaderboardView();

  void DisableGameOverContinueButton() { SetBusy(true); }
  void EnableGameOverContinueButton() { SetBusy(false); }
  void SetBusy(bool busy);
  void ShowErrorAlert();

  std::int64_t _totalScore = 0;
  std::optional<LeaderboardEntry> _segmentedResult;  // the player's row before the upload
};

void BuildArcadeEnd(engine::Scene& scene);

}  // namespace online
