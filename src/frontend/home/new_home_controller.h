// The home screen: the hub between runs, in a hangar with three stations.
//
// Its object is named "NewHomeController", by which other screens find it to refresh it or to use its ways on. The
// arcade panel's behaviour is in new_home_arcade.cpp, the scramble panel's in new_home_scramble.cpp.
#pragma once

#include <optional>

#include "core/progress/progress_enums.h"
#include "engine/scene/scene.h"

namespace engine {
class Animator;
class Shape;
class Text;
class Widget;
}  // namespace engine

namespace online {
struct LeaderboardResponse;
}

namespace frontend {

class ModalSetController;

class NewHomeController : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::Text>;

  // From left to right; the values of the animator's parameter.
  enum Station { Hangar, Fight, Warehouse, StationCount };
  static constexpr auto CameraParameter = "cameraPosition";

  // Null while another scene is showing.
  static NewHomeController* Find() { return engine::Find<NewHomeController>("NewHomeController"); }

  void HangarAction() { GoTo(Hangar); }
  void FightAction() { GoTo(Fight); }
  void WarehouseAction() { GoTo(Warehouse); }
  void RightSwipeAction() { GoTo(_currentCameraState - 1); }
  void LeftSwipeAction() { GoTo(_currentCameraState + 1); }

  void SelectMissionAction() { SelectMissionActionWithMission({}); }
  // Opens the map at that mission, or at the one to play now.
  void SelectMissionActionWithMission(std::optional<int> missionId);
  void LoadTodayMission();
  void CheckResultsAction();
  void FlashEventAction();
  void SettingsAction();
  void RewardsAction();
  void DailyRewardAction();
  void OpenStore();
  void MoreGamesAction();

  // The badges, the quest pointer and the featured quest.
  void RefreshRewardsNotifications();
  void SetupShipList();

  engine::Ref<engine::Animator> Animator;
  engine::Ref<frontend::ModalSetController> ModalSetController;
  TextRef HangarButtonText, FightButtonText, WarehouseButtonText, WarehouseText;
  TextRef SettingsButtonText, StoreButtonText, RewardText, DailyRewardText;
  ObjectRef RewardNotification, DailyRewardNotification, QuestTutorialPointer, VCPMoreGamesButton;

  // The story card.
  TextRef StoryModeText, ChapterNameText, ContinueOnText, QuestText;
  engine::Ref<engine::Component> ContinueButtonAnimator;
  ObjectRef QuestContainer;
  engine::Ref<engine::Shape> QuestProgressBar;

  // The ship list, whose first and last children stay.
  ObjectRef SelectShipScrollContent, UpgradableCards;
  TextRef UpgradableCardsLabel;

  // The arcade panel.
  engine::Ref<engine::Widget> ArcadeButton;
  engine::Ref<engine::Shape> ArcadeButtonImage;
  ObjectRef ArcadeLock, ArcadeCountdownBG, EggNeededContainer, ChallengeUnlocked, CollectRewards;
  TextRef ArcadeModeNameText, ArcadeMissionNameText, ArcadeEggNeededText;
  TextRef ArcadeCountdownText, ArcadeScoreText, ArcadeNameText;
  TextRef ChallengeUnlockedName, ChallengeUnlockedDesc;
  TextRef CollectRewardsName, CollectRewardsDesc, CollectRewardsButton;

  // The scramble panel.
  ObjectRef InfoContainer, TVMonitor, ScrambleAlert, ScrambleButton, ScrambleWait, ScrambleTimer;
  TextRef ScrambleAlertLabel, ScrambleButtonLabel, ScrambleRemainingLabel, ScrambleWaitLabel, ScrambleTimerLabel;

 private:
  void Start() override;
  void SetLabels();
  void SetupArcadePanel();
  void SetupScramblePanel();
  void RefreshFeaturedQuest();
  // There is nothing beyond the outer stations.
  void GoTo(int station);

  void ArcadeModeInit();
  void NoPlayFabAccountCreated();
  void GetArcadeData();
  void ShowArcadeData(const online::LeaderboardResponse& board, core::ShipType egg, bool resultsWait);
  void ShowArcadeSegment(std::string_view board, core::ShipType egg);
  void RefreshScramble();

  int _currentCameraState = Fight;
  bool _arcadeIsLoading = false;  // from the start of a silent sign-in to the end of its reads
};

void BuildNewHome(engine::Scene& scene);

}  // namespace frontend
