// One quest on the quest screen. Its key claims the reward of a quest that is done, and otherwise leads to where the
// quest can be advanced.
#pragma once

#include "economy/quests/challenge_controller.h"
#include "economy/quests/reward_view.h"
#include "look/key.h"

namespace economy {

class AchievementsScript;

class ChallengeRow : public engine::Component {
 public:
  engine::Ref<engine::Text> ChallengeTitle;
  engine::Ref<engine::Text> ChallengeDesc;
  engine::Ref<engine::Widget> ProgressObject;
  engine::Ref<engine::Shape> ProgressImage;
  engine::Ref<engine::Text> ChallengeStatus;
  engine::Ref<RewardView> Reward;
  engine::Ref<look::Key> ImageButton;

  void SetupChallenge(ChallengePtr challenge, AchievementsScript& achievementsScript);
  void DefaultAction();
  const core::Challenge& Quest() const { return *_challenge; }

 private:
  bool IsClaimable() const { return _challenge->IsDone() && !_challenge->IsDelivered(); }
  void GoToQuest();

  ChallengePtr _challenge;
  engine::Ref<AchievementsScript> _achievementsScript;
};

// `enters`: it pops in when shown, as a new list's rows do.
ChallengeRow& AddChallengeRow(engine::GameObject& list, bool enters = true);

}  // namespace economy
