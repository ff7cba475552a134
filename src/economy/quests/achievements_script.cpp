#include "economy/quests/achievements_script.h"

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/countdown_text.h"
#include "core/progress/progress.h"
#include "economy/quests/challenge_row.h"
#include "frontend/home/new_home_controller.h"
#include "look/theme.h"

namespace economy {

using core::AchievementsType;
using core::Record;
using core::Tr;

void AchievementsTab::SetupStatus(bool selected) {
  BgColor->SetActive(selected);
  TitleText->Style.Ink = selected ? look::Ink : look::Paper;
  Notification->SetActive(ChallengeController::IsThereAnyNotificationOfType(AchievementsType));
}

void TimerQuestsScript::Start() {
  Label->Value = Tr("AchievementsDailyTimer");
  Update();
}

void TimerQuestsScript::Update() { Number->Value = core::UntilUtcMidnight(); }

void AchievementsScript::Start() {
  DailyTab->TitleText->Value = Tr("AchievementsTabDaily");
  CareerTab->TitleText->Value = Tr("AchievementsTabCareer");
  for (const auto& tab : {DailyTab, CareerTab}) {
    tab->onTabTapped.Subscribe(*this, [this](AchievementsType type) { TapTapped(type); });
  }
  UpdateChallengeList(AchievementsType::Daily);

  TutorialStepText->Value = Tr("QuestsTutorialText");
  TutorialStepObject->SetActive(Record().QuestTutorialUnlocked() && !Record().QuestTutorialDone);
}

void AchievementsScript::UpdateChallengeList(AchievementsType type) {
  engine::DestroyChildren(*ScrollContent);
  for (const auto& tab : {DailyTab, CareerTab}) tab->SetupStatus(tab->AchievementsType == type);
  if (type == AchievementsType::Daily) AddQuestTimer(*ScrollContent);

  const auto quests = ChallengeController::GetAchievements(type);
  for (const ChallengePtr& quest : quests) AddChallengeRow(*ScrollContent).SetupChallenge(quest, *this);
  AllDone->SetActive(quests.empty());
}

void AchievementsScript::TapTapped(AchievementsType type) {
  UpdateChallengeList(type);
  ScrollContent->SetOffset(0);
}

void AchievementsScript::CloseAction() { core::Scenes().UnloadAchievements(); }

void AchievementsScript::TutorialButtonAction() {
  Record().QuestTutorialDone = true;
  core::Persist();
  TutorialStepObject->SetActive(false);
  if (auto* home = frontend::NewHomeController::Find()) home->RefreshRewardsNotifications();
}

}  // namespace economy
