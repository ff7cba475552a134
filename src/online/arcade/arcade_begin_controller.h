// The arcade's lobby: today's level and ship, the two boards, and the way into the run.
//
// A player without an account gets the account prompt instead (arcade_begin_accounts.cpp has those flows). The screen
// is loaded anew after every change of account, and any failed step ends in the no-connection alert and the home
// screen.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/text.h"
#include "online/backend/play_fab_controller.h"

namespace core {
struct ShipModel;
}

namespace frontend {
class EnergyGauge;
class ModalSetController;
}  // namespace frontend

namespace online {

class ArcadeNamePromptScript;
class LeaderboardList;

class ArcadeBeginController : public engine::Component {
 public:
  engine::Ref<engine::Widget> Lobby;  // all but the prompt; hidden until it has something to show
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> SubtitleText;
  engine::Ref<engine::Widget> ShipMeshContainer;
  engine::Ref<frontend::EnergyGauge> Energy;
  engine::Ref<engine::Widget> SegmentedButton;
  engine::Ref<engine::Widget> FriendsButton;
  engine::Ref<engine::Text> SegmentedButtonText;
  engine::Ref<engine::Text> FriendsButtonText;
  engine::Ref<engine::Widget> SegmentedActivePointer;
  engine::Ref<engine::Widget> FriendsActivePointer;
  engine::Ref<LeaderboardList> List;
  engine::Ref<engine::Text> FightButtonText;
  engine::Ref<engine::Text> EnergyText;  // what a run costs
  engine::Ref<ArcadeNamePromptScript> NamePrompt;
  engine::Ref<frontend::ModalSetController> ModalSetController;

  void FightAction();
  void BackAction();
  void SettingsAction();
  void SegmentedLeaderboardAction() { SelectLeaderBoard(LeaderboardType::Segmented); }
  void FriendsLeaderboardAction() { SelectLeaderBoard(LeaderboardType::Friends); }

  void RegisterWithDeviceId(const std::string& name);
  void RegisterWithFacebook();
  void RegisterAppleSignIn();
  void LinkCurrentAccountWithFacebook();

 private:
  void Start() override;

  // A callback for the backend that goes on to `next` after a success, and to the alert after a failure.
  template <class Next>
  auto OrAlert(Next next) {
    return Owned([this, next](bool success, const auto&... results) {
      if (success) {
        next(results...);
      } else {
        ShowErrorAlert();
      }
    });
  }
  void ShowErrorAlert();

  void ArcadeModeInit();
  void LoadLeaderboards();
  void TakeLevel(const ArcadeLevelResult& level);
  void ShowLobby();
  void SelectLeaderBoard(LeaderboardType type);
  void LoadSegmentLeaderboard();
  void LoadFriendsLeaderboard();
  void Fight();
  void OfferEnergy();

  // True when the flow may go on; otherwise the prompt is back or the alert is up.
  bool Accept(const RegisterStruct& registered);
  void UseSocialPicture(std::function<void(const AccountInfo&)> next);
  void FinishRegistration(const RegisterStruct& registered, const AccountInfo& info, const std::string& proposedName);
  void LinkCurrentAccountWithDeviceID(const AccountInfo& info, std::function<void(bool)> callback);

  ArcadeLevelResult _level;
  std::shared_ptr<core::ShipModel> _shipModel;
  LeaderboardResponse _segmentedResponse;
  std::optional<LeaderboardResponse> _friendsResponse;
};

void BuildArcadeBegin(engine::Scene& scene);

}  // namespace online
