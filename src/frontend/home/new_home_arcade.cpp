// The home screen's arcade panel: a silent sign-in, today's segment and rank, and the way to yesterday's results.
#include <array>

#include "core/audio/haptic_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "economy/quests/challenge_controller.h"
#include "engine/ui/text.h"
#include "frontend/helpers/canvas_tutorial_first_time_script.h"
#include "frontend/home/new_home_controller.h"
#include "online/analytics/analytics_controller.h"
#include "online/arcade/reset_countdown.h"
#include "online/backend/play_fab_controller.h"
#include "online/sign_in/silent_login.h"
#include "online/standings/yesterday_standings_script.h"

namespace frontend {
namespace {

using core::Progress;
using core::Record;
using core::Scenes;
using core::Tr;
using online::PlayFab;

// These names do double duty: they are compared with the leaderboard that the server reports, and
// they are the translation keys of the league names. A change has to be made in all three places.
constexpr std::string_view BeginnersBoard = "Segment1Daily";
constexpr std::string_view RookiesBoard = "Segment2Daily";
constexpr std::string_view ProfessionalsBoard = "Segment3Daily";

// By ship type.
constexpr std::array ProfessionalFlags = {
    &Progress::ArcadeFighterProfessionalUnlocked, &Progress::ArcadeRocketProfessionalUnlocked,
    &Progress::ArcadeGoldDroneProfessionalUnlocked, &Progress::ArcadeLightningProfessionalUnlocked};

// Expects two texts for each key: "HomeArcadeLoadingAlert" needs "HomeArcadeLoadingAlertTitle" and
// "HomeArcadeLoadingAlertText".
void Refuse(const std::string& key) {
  core::HapticController::Warning();
  core::Utils::ShowAlert(Tr(key + "Title"), Tr(key + "Text"), Tr("ContinueButton"));
}

// The flag is set by the alert's button, so that an announcement that was not seen comes again.
void AnnounceOnce(bool Progress::*announced, const std::string& key, core::ShipType ship, core::ChallengeType event,
                  std::optional<int> eventShip) {
  if (Record().*announced) return;
  const std::string shipName = Tr(core::EnumName(ship));
  core::HapticController::Success();
  // Captures by value, as the button is pressed long after this function has returned. The record
  // is looked up again at that moment.
  core::Utils::ShowAlert(Tr(key + "Title", shipName), Tr(key + "Text", shipName), Tr("ContinueButton"), {}, [=](int) {
    Record().*announced = true;
    core::Persist();
    economy::ChallengeController::Perform(event, eventShip);
  });
}

// The rookie league is announced once in all, the professional league once for each ship. The
// beginners' board matches neither and stays silent.
void AnnounceSegment(std::string_view board, core::ShipType egg) {
  if (board == RookiesBoard) {
    AnnounceOnce(&Progress::ArcadeRookieUnlocked, "HomeArcadeRookieUnlocked", egg, core::ChallengeType::UnlockRookie,
                 {});
  } else if (board == ProfessionalsBoard) {
    // The flags must stand in the order of ShipType. The checked access throws for a value beyond
    // the four, instead of reading past the table.
    AnnounceOnce(ProfessionalFlags.at(static_cast<std::size_t>(egg)), "HomeArcadeProfessionalUnlocked", egg,
                 core::ChallengeType::UnlockProfessionalShip, static_cast<int>(egg));
  }
}

}  // namespace

void NewHomeController::ArcadeModeInit() {
  if (!PlayFab().PlayFabPlayerId.empty()) {
    GetArcadeData();
    return;
  }
  // Stays up through the sign-in and the requests that follow, and makes LoadTodayMission turn
  // touches away. Each way out of the chain has to lower it, or the arcade stays shut.
  _arcadeIsLoading = true;
  online::SilentLogin::StartLogin(Owned([this](bool signedIn) {
    if (signedIn) {
      GetArcadeData();
    } else {
      NoPlayFabAccountCreated();
    }
  }));
}

void NewHomeController::NoPlayFabAccountCreated() {
  _arcadeIsLoading = false;
  // The empty ship is never shown: for the beginners' board ShowArcadeSegment uses the board's
  // name alone.
  ShowArcadeSegment(BeginnersBoard, {});
  ChallengeUnlocked->SetActive(true);
  ChallengeUnlockedName->Value = Tr("ArcadeText");
  ChallengeUnlockedDesc->Value = Tr("HomeArcadeEncourageEnterArcadeText");
}

// Asks three things in turn: the player's level, the board of the segment, and whether earlier
// results wait. The panel is filled only when all three have succeeded.
void NewHomeController::GetArcadeData() {
  // A callback that goes on to `next`. After a failure the panel stays as it is, and its button works.
  const auto step = [this](auto next) {
    // The inner lambda is generic because the three requests answer with different types. A
    // failure at any step ends the chain here, and the later requests are not sent.
    return Owned([this, next](bool success, const auto& result) {
      if (success) {
        next(result);
        return;
      }
      _arcadeIsLoading = false;
    });
  };
  // The nested callbacks copy step, since the local one is gone by the time the answers arrive.
  PlayFab().GetArcadeLevel(step([this, step](const online::ArcadeLevelResult& level) {
    PlayFab().GetSegmentedLeaderboard(
        1, step([this, step, egg = level.egg](const online::LeaderboardResponse& board) {
          PlayFab().ShouldGetPreviousLeaderboard(
              step([this, egg, board](bool resultsWait) { ShowArcadeData(board, egg, resultsWait); }));
        }));
  }));
}

void NewHomeController::ShowArcadeData(const online::LeaderboardResponse& board, core::ShipType egg, bool resultsWait) {
  _arcadeIsLoading = false;
  ArcadeCountdownBG->SetActive(online::StartResetCountdown(*ArcadeCountdownText, board.results.NextReset,
                                                           {"HomeArcadeCountdown", "HomeArcadeCountDownToday"}));
  // A player who is not on the board, or has no score yet, gets no rank: both labels keep what
  // they had. Third place shows as "#3".
  if (const auto* own = board.EntryOf(PlayFab().PlayFabPlayerId); own && own->StatValue > 0) {
    ArcadeScoreText->Value = "#" + std::to_string(own->Place());
    ArcadeNameText->Value = own->ShownName();
  }
  if (resultsWait) {
    CollectRewards->SetActive(true);
    CollectRewardsName->Value = Tr("HomeArcadeCollectRewardsName");
    CollectRewardsDesc->Value = Tr("HomeArcadeCollectRewardsDesc");
    CollectRewardsButton->Value = Tr("HomeArcadeCollectRewardsButton");
  }
  ShowArcadeSegment(board.leaderboard, egg);
  AnnounceSegment(board.leaderboard, egg);
}

// For a rotating ship the first label names the ship and the second the league. Beginners get the
// league's name in the first, and the second is emptied and hidden.
void NewHomeController::ShowArcadeSegment(std::string_view board, core::ShipType egg) {
  // Beginners always fly the fighter, so their board's name says it all.
  const bool shipRotates = board != BeginnersBoard;
  ArcadeMissionNameText->SetActive(true);
  ArcadeMissionNameText->Value = shipRotates ? Tr(core::EnumName(egg)) : Tr(board);
  EggNeededContainer->SetActive(shipRotates);
  ArcadeEggNeededText->Value = shipRotates ? Tr(board) : "";
}

void NewHomeController::LoadTodayMission() {
  // The lock is tested before the loading state, so a locked player learns the real obstacle even
  // while data is on its way.
  if (!Record().ArcadeUnlocked()) {
    Refuse("HomeArcadeInitialRequirementsAlert");
    return;
  }
  if (_arcadeIsLoading) {
    Refuse("HomeArcadeLoadingAlert");
    return;
  }

  online::AnalyticsController::ArcadeGo();
  if (Record().FirsTimeArcadeTutorialDone) {
    core::Transitions().NewTransitionIn([] { Scenes().LoadArcadeBegin(); });
    return;
  }
  // Saved before the overlay opens, so the explanation comes once even if the game is closed while
  // it shows. The overlay leads on to the arcade, so no transition is started here.
  Record().FirsTimeArcadeTutorialDone = true;
  core::Persist();
  Scenes().LoadCanvasTutorialFirstTime([](CanvasTutorialFirstTimeScript& help) { help.SetupArcadeTutorial(); });
}

void NewHomeController::CheckResultsAction() {
  const auto show = [this](bool success, const online::PreviousLeaderboardResults& results) {
    if (!success) return;
    // Hidden as soon as an answer has come, even one without rows, which then opens nothing. After
    // a failure the card stays and can be tried again.
    CollectRewards->SetActive(false);
    if (!results.segmentResults.HasRows()) return;
    Scenes().LoadYesterdayStandings(
        [results](online::YesterdayStandingsScript& standings) { standings.SetupView(results); });
  };
  PlayFab().GetPreviousLeaderboard(core::Constants::PLAYFAB_LEADERBOARD_RESULTS, Owned(show));
}

}  // namespace frontend
