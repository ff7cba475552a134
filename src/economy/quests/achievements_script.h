// The quest screen, over the home screen: a daily and a career tab, each listing its open and claimable quests.
#pragma once

#include "core/progress/progress_enums.h"
#include "engine/base/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace frontend {
class ModalSetController;
}

namespace economy {

class AchievementsTab : public engine::Component {
 public:
  core::AchievementsType AchievementsType{};
  engine::Ref<engine::Widget> BgColor;
  engine::Ref<engine::Widget> Notification;
  engine::Ref<engine::Text> TitleText;
  engine::Event<core::AchievementsType> onTabTapped;

  void SetupStatus(bool selected);
  void DefaultAction() { onTabTapped.Raise(AchievementsType); }
};

// The first row of the daily list. It counts down to UTC midnight, although the quests start over at the local one.
class TimerQuestsScript : public engine::Component {
 public:
  engine::Ref<engine::Text> Label;
  engine::Ref<engine::Text> Number;

 private:
  void Start() override;
  void Update() override;
};

class AchievementsScript : public engine::Component {
 public:
  engine::Ref<engine::ScrollView> ScrollContent;
  engine::Ref<AchievementsTab> DailyTab;
  engine::Ref<AchievementsTab> CareerTab;
  engine::Ref<engine::Widget> AllDone;  // shown over a list without quests
  engine::Ref<engine::GameObject> TutorialStepObject;
  engine::Ref<engine::Text> TutorialStepText;
  engine::Ref<frontend::ModalSetController> ModalSet;  // for the rewards of the quests claimed here

  void UpdateChallengeList(core::AchievementsType type);
  // After a claim: the rows that stay hold their places while the reward is shown, then close the gap, and the list
  // takes no tap until they stand still, so that no tap meant for one row lands on another.
  void RefillAfterClaim(core::AchievementsType type);
  void TapTapped(core::AchievementsType type);
  void CloseAction();
  void TutorialButtonAction();

 private:
  void Start() override;
  void Update() override;

  void FillList(core::AchievementsType type, bool entering);
  void CloseGaps();

  bool _gapsToClose = false;
  engine::TweenHandle _closing;
};

void BuildAchievements(engine::Scene& scene);
void AddQuestTimer(engine::GameObject& list);

}  // namespace economy
