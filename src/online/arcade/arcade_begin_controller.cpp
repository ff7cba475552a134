/*
 * Fills the lobby through a chain of backend answers: the level, then the segmented board, then
 * the friends' board, and after that the widgets. The answers are kept in members that the tab and
 * fight handlers read, so those handlers rely on the chain having finished. A fight compares the
 * energy before the ship editor opens and spends it when the editor calls back. Scene changes made
 * through a transition capture what they need by value.
 */
#include "online/arcade/arcade_begin_controller.h"

#include <algorithm>

#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "frontend/modals/modal_set_controller.h"
#include "frontend/results/new_ship_animation_script.h"
#include "frontend/ships/energy_gauge.h"
#include "frontend/ships/manage_ship_controller.h"
#include "frontend/ships/ship_views.h"
#include "online/accounts/arcade_name_prompt_script.h"
#include "online/accounts/facebook_row_script.h"
#include "online/analytics/analytics_controller.h"
#include "online/arcade/leaderboard_list.h"
#include "online/arcade/reset_countdown.h"
#include "online/sign_in/facebook_controller.h"
#include "online/video/monetization_controller.h"

namespace online {
namespace {

using core::Constants;
using core::Scenes;
using core::Tr;
using core::Transitions;

constexpr float IdleTabAlpha = 0.65f;

}  // namespace

void ArcadeBeginController::Start() {
  NamePrompt->SetActive(false);
  Lobby->SetActive(false);
  core::Hub().MonetizationController->PrepareVideo();
  Transitions().NewTransitionOut();
  FightButtonText->Value = Tr("FightButton");
  ArcadeModeInit();
}

void ArcadeBeginController::ArcadeModeInit() {
  // Without a player id the backend is not asked for anything. With one, the loading screen opened
  // below stays up until ShowLobby closes it.
  if (PlayFab().PlayFabPlayerId.empty()) {
    NamePrompt->ShowPrompt();
    return;
  }
  ModalSetController->ShowLoadingScreen();
  LoadLeaderboards();
}

void ArcadeBeginController::LoadLeaderboards() {
  PlayFab().GetArcadeLevel(OrAlert([this](const ArcadeLevelResult& level) { TakeLevel(level); }));
}

void ArcadeBeginController::TakeLevel(const ArcadeLevelResult& level) {
  // A true result leaves for the new ship's animation and ends the chain: the members below stay
  // unset and no board is requested.
  if (core::ShipModel::BuyShip(level.egg)) {
    Transitions().NewTransitionIn([type = level.egg] {
      Scenes().LoadNewShipAnimation([type](frontend::NewShipAnimationScript& screen) { screen.SetupShip(type, true); });
    });
    return;
  }
  // Set before the requests go out, because ShowLobby, FightAction and Fight read both the level
  // and the ship.
  _level = level;
  _shipModel = core::Status().GetShip(level.egg);
  Energy->Follow(_shipModel);

  constexpr int Rows = Constants::PLAYFAB_LEADERBOARD_RESULTS;
  PlayFab().GetSegmentedLeaderboard(Rows, OrAlert([this](const LeaderboardResponse& segment) {
                                      _segmentedResponse = segment;
                                      // Uses Owned instead of OrAlert, so a failed friends' board
                                      // does not end in the alert. The optional stays empty, the
                                      // lobby still opens, and the tab falls back to the
                                      // "GlobalDaily" label.
                                      PlayFab().GetFriendsLeaderboard(
                                          Rows, Owned([this](bool success, const LeaderboardResponse& friends) {
                                            if (success) _friendsResponse = friends;
                                            ShowLobby();
                                          }));
                                    }));
}

void ArcadeBeginController::ShowLobby() {
  Lobby->SetActive(true);
  StartResetCountdown(*SubtitleText, _segmentedResponse.results.NextReset,
                      {"ArcadeBeginSubtitleCountdown", "ArcadeBeginSubtitleCountdownToday"});
  TitleText->Value = Tr("ArcadeBeginTitle", _shipModel->TypeName());
  EnergyText->Value = std::to_string(_level.energy);
  // at() throws for a ship type without an entry, so the options must cover each type that a level
  // can name.
  frontend::AddShipView(*ShipMeshContainer, engine::Fill(),
                        Constants::DEFAULT_SHIP_OPTIONS.at(_level.egg).SelectedShipHullId);
  SegmentedButtonText->Value = Tr(_segmentedResponse.leaderboard);
  FriendsButtonText->Value = Tr(_friendsResponse ? _friendsResponse->leaderboard : "GlobalDaily");
  // Selecting the tab also fills the list, so this has to come after the segmented response has
  // been stored.
  SelectLeaderBoard(LeaderboardType::Segmented);
  ModalSetController->CloseLoadingScreen();
}

void ArcadeBeginController::SelectLeaderBoard(LeaderboardType type) {
  const bool friends = type == LeaderboardType::Friends;
  SegmentedButton->Alpha = friends ? IdleTabAlpha : 1;
  FriendsButton->Alpha = friends ? 1 : IdleTabAlpha;
  SegmentedActivePointer->SetActive(!friends);
  FriendsActivePointer->SetActive(friends);
  // The list is given the filling step as a callback and decides when to run it; the choice is
  // captured by value so that it outlives this call.
  List->Show([this, friends] {
    if (friends) {
      LoadFriendsLeaderboard();
    } else {
      LoadSegmentLeaderboard();
    }
  });
}

void ArcadeBeginController::LoadSegmentLeaderboard() { List->FillLeaderboardContent(_segmentedResponse); }

void ArcadeBeginController::LoadFriendsLeaderboard() {
  // The token is checked before the response: without a sign-in the tab shows the Facebook row,
  // even if a friends' board has arrived. With a token but no board, nothing is added.
  if (FacebookController::CurrentAccessToken().empty()) {
    AddFacebookRow(*List->LeaderboardContent).ArcadeBeginController = this;
  } else if (_friendsResponse) {
    List->FillLeaderboardContent(*_friendsResponse);
  }
}

void ArcadeBeginController::FightAction() {
  const auto& ships = core::Record().AllShips;
  // The index is the ship's distance from the start of the list, so the third ship gives 2. The
  // ship must be in AllShips, as a miss would yield the list's size.
  core::Status().CurrentShipIndex = static_cast<int>(std::ranges::find(ships, _shipModel) - ships.begin());
  // This compares and spends nothing. With a cost of 5, a ship holding 5 goes on to the editor and
  // one holding 4 gets the offer.
  if (_shipModel->Energy->CurrentEnergy() < _level.energy) {
    OfferEnergy();
    return;
  }
  Scenes().LoadEditShip(
      Owned([this](frontend::ManageShipController& editor) { editor.SetupFromArcade(Owned([this] { Fight(); })); }));
}

void ArcadeBeginController::Fight() {
  // The energy is charged here, after the editor, so leaving the editor without fighting costs
  // nothing. A refused charge leads to the same offer as the earlier check.
  if (!_shipModel->Energy->SpentEnergy(_level.energy)) {
    OfferEnergy();
    return;
  }
  // Saves the charge before the run's scene is loaded, so closing the game during the run does not
  // bring the energy back.
  core::PersistNow();
  AnalyticsController::ArcadePlay();
  Transitions().NewTransitionIn(
      [board = std::make_shared<LeaderboardResponse>(_segmentedResponse), scene = _level.level] {
        Scenes().LeaderboardResponse = board;
        Scenes().LoadArcadeLevel(scene);
      });
}

void ArcadeBeginController::OfferEnergy() {
  Scenes().LoadOutOfEnergy(Owned([this] { Energy->EnergyAnimation(); }));
}

void ArcadeBeginController::BackAction() {
  Transitions().NewTransitionIn([] { Scenes().LoadHome(); });
}

void ArcadeBeginController::SettingsAction() {
  Transitions().NewTransitionIn([] { Scenes().LoadArcadeEditUsername(true, {}); });
}

void ArcadeBeginController::ShowErrorAlert() {
  // The alert's answer is ignored: whatever is chosen leads home.
  core::Utils::ShowAlertNoInternet(Owned([this](int) { BackAction(); }));
}

}  // namespace online
