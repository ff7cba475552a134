/*
 * Fills the home screen's labels, badges, ship list and panels from the player's record, then
 * answers its buttons. Start prepares all of this before it asks for the transition that opens the
 * scene. The refresh and list methods can run again at a later time, since they overwrite or clear
 * what they showed before. Moves between stations go through GoTo, which hands the index to the
 * animator, while actions that leave the screen go to the scene controller, in one case through a
 * closing transition.
 */
#include "frontend/home/new_home_controller.h"

#include <fmt/format.h>

#include "core/cards/cards_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "economy/daily/daily_reward_controller.h"
#include "economy/quests/challenge_controller.h"
#include "engine/scene/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/ships/buy_more_item_script.h"
#include "frontend/story/chapter_controller.h"
#include "online/analytics/analytics_controller.h"
#include "online/video/monetization_controller.h"
#include "xpromo/module/promo_module_template.h"
#include "xpromo/module/velno_cross_promo.h"

namespace frontend {
namespace {

using core::Constants;
using core::Record;
using core::Tr;
using online::AnalyticsController;

constexpr float LockedArcadeAlpha = 0.65f;
// Ship items and the closing buy-more item share this height, so the list keeps an even rhythm.
constexpr float ShipItemHeight = 520;

void VCPManagerPrefab(engine::GameObject& root) {
  xpromo::BuildPromoModule(root, [](std::string_view key) { return Tr(key); });
}

}  // namespace

void NewHomeController::Start() {
  core::Hub().MonetizationController->PrepareVideo();
  SetLabels();
  RefreshRewardsNotifications();
  SetupShipList();
  VCPMoreGamesButton->SetActive(true);
  SetupArcadePanel();
  SetupScramblePanel();
  core::Transitions().NewTransitionOut();
  // The exchange reads and sets the flag in one step, so a later visit to the home screen finds it
  // set and builds no second promo module.
  if (!std::exchange(AnalyticsController::VCPPrefabLoaded, true)) engine::Instantiate(VCPManagerPrefab);
}

void NewHomeController::SetLabels() {
  HangarButtonText->Value = Tr("HomeHangarButtonText");
  WarehouseButtonText->Value = Tr("HomeWarehouseButtonText");
  FightButtonText->Value = Tr("FightButton");
  StoryModeText->Value = Tr("HomeStoryModeLabel");
  ContinueOnText->Value = Tr("HomeContinueButtonText");
  ChapterNameText->Value = core::Story().GetCurrentChapterChallengeEdition().ChapterName();
  ArcadeModeNameText->Value = Tr("HomeArcadeMode");
  WarehouseText->Value = Tr("HomeWarehouseText");
  RewardText->Value = Tr("HomeRewardsButtonText");
  DailyRewardText->Value = Tr("HomeDailyRewardButtonText");
  SettingsButtonText->Value = Tr("HomeSettingsButtonText");
  StoreButtonText->Value = engine::ToUpper(Tr("HomeStoreText"));
}

// Puts the panel in a neutral state first, then applies the lock. EggNeededContainer serves both
// cases: it shows the loading text when arcade is unlocked and the requirements when it isn't.
// ArcadeModeInit comes last, so these defaults can't overwrite what it shows.
void NewHomeController::SetupArcadePanel() {
  ArcadeCountdownBG->SetActive(false);
  ArcadeMissionNameText->SetActive(false);
  ArcadeScoreText->Value = ArcadeNameText->Value = " ";
  ChallengeUnlocked->SetActive(false);
  CollectRewards->SetActive(false);

  const bool unlocked = Record().ArcadeUnlocked();
  EggNeededContainer->SetActive(true);
  ArcadeEggNeededText->Value = Tr(unlocked ? "HomeArcadeLoading" : "HomeArcadeInitialRequirements");
  ArcadeLock->SetActive(!unlocked);
  ArcadeButton->Alpha = unlocked ? 1 : LockedArcadeAlpha;
  ArcadeButtonImage->Style.Fill = unlocked ? Constants::ARCADE_BUTTON_ENABLED : Constants::ARCADE_BUTTON_DISABLED;
  if (unlocked) ArcadeModeInit();
}

// While the mode is locked no timer starts, so this must run again for an unlock to show.
// Otherwise the direct call fills the panel at once, and the timer repeats it each second from the
// first second on, by real time.
void NewHomeController::SetupScramblePanel() {
  const bool unlocked = Record().InstantActionUnlocked();
  TVMonitor->SetActive(unlocked);
  InfoContainer->SetActive(unlocked);
  if (!unlocked) return;
  RefreshScramble();
  InvokeRepeating(
      1, 1, [this] { RefreshScramble(); }, engine::Clock::Real);
}

void NewHomeController::RefreshRewardsNotifications() {
  QuestTutorialPointer->SetActive(Record().QuestTutorialUnlocked() && !Record().QuestTutorialDone);
  RewardNotification->SetActive(
      economy::ChallengeController::IsThereAnyNotificationOfType(core::AchievementsType::Daily));
  DailyRewardNotification->SetActive(economy::DailyRewardController::IsTodayRewardWaiting());
  RefreshFeaturedQuest();
}

// The quest starts hidden and shows only if it is not retired, chapter 0 is completed, the quest
// exists and it is unfinished. The continue button's animation follows a different rule: it stops
// for a retired or finished quest, but runs on when the quest is missing or chapter 0 is still
// open.
void NewHomeController::RefreshFeaturedQuest() {
  const bool retired = core::Story().IsEmperorQuestRetired();
  QuestContainer->SetActive(false);
  QuestProgressBar->FillAmount = 0;
  ContinueButtonAnimator->SetEnabled(!retired);
  if (retired || !Record().Chapter0Completed()) return;

  const auto quest = economy::ChallengeController::GetAchievement(Constants::QUEST_EMPEROR);
  if (!quest) return;
  quest->CalculateCompletion();
  if (quest->IsDone()) {
    ContinueButtonAnimator->SetEnabled(false);
    return;
  }
  QuestContainer->SetActive(true);
  QuestProgressBar->FillAmount = quest->Completion.value_or(0);
  // A Count of 3 and a ChallengeExtraInt of 10 give "3 / 10 - " and then the quest's name.
  QuestText->Value = fmt::format("{} / {} - {}", quest->Count, quest->Model.ChallengeExtraInt, quest->GetName());
}

void NewHomeController::SetupShipList() {
  // Index 1 is removed until two children remain, which spares the first and the last. The loop
  // ends only if Destroy lowers ChildCount at once.
  engine::GameObject& list = *SelectShipScrollContent;
  while (list.ChildCount() > 2) engine::Destroy(*list.Children()[1]);
  // Held before the new items arrive, because they land behind it. With two ships the order
  // becomes first, end, ship 0, ship 1, buy-more, and SetAsLastSibling then moves end back to the
  // bottom.
  engine::GameObject& end = *list.Children().back();
  for (int index = 0; index < std::ssize(Record().AllShips); ++index) {
    AddShipItem(list, engine::Item(0, ShipItemHeight)).SetupNewHome(index);
  }
  AddBuyMoreItem(list, engine::Item(0, ShipItemHeight)).ConfigNewHome();
  end.SetAsLastSibling();

  const int upgradable = core::CardsController::GetAllShipsUpgradableCards();
  UpgradableCards->SetActive(upgradable > 0);
  UpgradableCardsLabel->Value = std::to_string(upgradable);
}

// Swipes pass the current station plus or minus one and rely on this range check: from Hangar (0)
// a right swipe gives -1, and from Warehouse (2) a left swipe gives 3, and both are ignored. The
// stored station and the animator's parameter must change together, or the next swipe would start
// from the wrong place.
void NewHomeController::GoTo(int station) {
  if (station < 0 || station >= StationCount) return;
  _currentCameraState = station;
  Animator->SetInteger(CameraParameter, station);
}

void NewHomeController::SelectMissionActionWithMission(std::optional<int> missionId) {
  // The id is captured by value, so the callback stays valid even if it runs after this method has
  // returned.
  core::Transitions().NewTransitionIn([missionId] { core::Scenes().LoadMissionSelection(missionId); });
}

void NewHomeController::SettingsAction() { core::Scenes().LoadSettings(); }

void NewHomeController::RewardsAction() {
  AnalyticsController::SendCustomEvent("QuestsOpen");
  core::Scenes().LoadAchievements();
}

void NewHomeController::DailyRewardAction() {
  AnalyticsController::SendCustomEvent("DailyRewardOpen");
  core::Scenes().LoadDailyReward();
}

void NewHomeController::OpenStore() { core::Scenes().LoadStore(); }

void NewHomeController::MoreGamesAction() {
  // The delegates are registered before the module opens, so they are in place for whatever it
  // reports from then on.
  AnalyticsController::RegisterVCPDelegates();
  xpromo::VelnoCrossPromo::Instance->ShowMoreGames();
  AnalyticsController::MoreGameOpen("Main Menu");
}

}  // namespace frontend
