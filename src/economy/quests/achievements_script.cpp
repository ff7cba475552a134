/*
 * Fills the quest list and keeps it steady while quests are claimed. A tapped tab raises its type,
 * which rebuilds the list with entering rows. A claim goes through RefillAfterClaim instead: it
 * notes where the rows stood, rebuilds, and pushes the surviving rows back by an offset. Update
 * then waits for the modal to go and lets CloseGaps slide them home.
 */
#include "economy/quests/achievements_script.h"

#include <map>

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/countdown_text.h"
#include "core/progress/progress.h"
#include "economy/quests/challenge_row.h"
#include "engine/tween/tweens.h"
#include "frontend/home/new_home_controller.h"
#include "frontend/modals/modal_set_controller.h"
#include "look/theme.h"

namespace economy {

using core::AchievementsType;
using core::Record;
using core::Tr;

namespace {

constexpr float GapClosingSeconds = 0.3f;

// By quest.
std::map<int, float> RowTops(engine::ScrollView& list) {
  // Keyed by quest id because the rebuild destroys the widgets and only the id survives it. The
  // timer row has no ChallengeRow and is left out.
  std::map<int, float> tops;
  for (engine::GameObject* child : list.Object().Children()) {
    if (const auto* row = child->Get<ChallengeRow>())
      tops[row->Quest().ChallengeId] = child->Get<engine::Widget>()->Box().Min.y;
  }
  return tops;
}

}  // namespace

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

void AchievementsScript::UpdateChallengeList(AchievementsType type) { FillList(type, true); }

void AchievementsScript::FillList(AchievementsType type, bool entering) {
  // A slide still running refers to cards that are about to be destroyed, so it is stopped first.
  // Its final call, which makes the list touchable again, is lost with it, so that is done by hand
  // here.
  _closing.Kill();
  _gapsToClose = false;
  ScrollContent->Touchable = true;
  engine::DestroyChildren(*ScrollContent);
  for (const auto& tab : {DailyTab, CareerTab}) tab->SetupStatus(tab->AchievementsType == type);
  if (type == AchievementsType::Daily) AddQuestTimer(*ScrollContent);

  const auto quests = ChallengeController::GetAchievements(type);
  for (const ChallengePtr& quest : quests) AddChallengeRow(*ScrollContent, entering).SetupChallenge(quest, *this);
  AllDone->SetActive(quests.empty());
}

void AchievementsScript::RefillAfterClaim(AchievementsType type) {
  const std::map<int, float> stood = RowTops(*ScrollContent);
  FillList(type, false);
  for (engine::GameObject* child : ScrollContent->Object().Children()) {
    const auto* row = child->Get<ChallengeRow>();
    // The end iterator doubles as "had no place before". The timer row and quests that were not
    // listed until this claim stay where the new layout puts them.
    const auto top = row ? stood.find(row->Quest().ChallengeId) : stood.end();
    if (top == stood.end()) continue;
    auto& card = *child->Get<engine::Widget>();
    // A card that stood at 500 and is now laid out at 340 gets an offset of 160, and so appears at
    // 500 again.
    card.Place.Offset.y = top->second - card.Box().Min.y;
    _gapsToClose |= card.Place.Offset.y != 0;
  }
  // When no row has moved, as after claiming the last one, the list must stay touchable:
  // CloseGaps, which would switch it back on, is not going to run.
  ScrollContent->Touchable = !_gapsToClose;
}

// Once nothing covers the list.
void AchievementsScript::Update() {
  if (_gapsToClose && !ModalSet->BlockRaycastImage->IsActive()) CloseGaps();
}

void AchievementsScript::CloseGaps() {
  // Cleared first, or Update would start the slide again on the next frame.
  _gapsToClose = false;
  engine::Tween closing = engine::Sequence();
  for (engine::GameObject* child : ScrollContent->Object().Children()) {
    auto& card = *child->Get<engine::Widget>();
    if (card.Place.Offset.y != 0) closing.With(engine::SlideTo(card, {}, GapClosingSeconds, engine::Ease::OutCubic));
  }
  // The handle is kept so that FillList can stop the slide when the list is rebuilt in the middle
  // of it.
  _closing = Play(closing.Call([this] { ScrollContent->Touchable = true; }).RealTime());
}

void AchievementsScript::TapTapped(AchievementsType type) {
  UpdateChallengeList(type);
  // Only a change of tab scrolls back to the top. After a claim the scroll position is left alone,
  // since the rows are meant to seem unmoved.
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
