#include "economy/quests/challenge_row.h"

#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "economy/quests/achievements_script.h"
#include "frontend/story/chapter_controller.h"
#include "look/motion.h"

namespace economy {

using core::Constants;

void ChallengeRow::SetupChallenge(ChallengePtr challenge, AchievementsScript& achievementsScript) {
  _challenge = std::move(challenge);
  _achievementsScript = achievementsScript;
  ChallengeTitle->Value = _challenge->GetName();
  ChallengeDesc->Value = _challenge->GetDesc();
  ProgressObject->SetActive(!_challenge->Status.empty());
  ChallengeStatus->Value = _challenge->Status;
  ProgressImage->FillAmount = std::min(_challenge->Completion.value_or(0), 1.f);

  const bool claimable = IsClaimable();
  ImageButton->Label->Value = core::Tr(claimable ? "AchievementsTabReclaimButton" : "AchievementsTabActionButton");
  ImageButton->Style.Face = claimable ? Constants::QUEST_DONE : Constants::QUEST_NOT_DONE;
  if (claimable) ImageButton->Object().Add<look::Breathing>(0.06f);

  const bool isCard = _challenge->AwardEnum == core::AwardType::Card;
  Reward->Show(_challenge->AwardEnum, _challenge->Model.AwardExtra,
               isCard ? std::optional(_challenge->GetPrizeCard()) : std::nullopt);
}

void ChallengeRow::DefaultAction() {
  if (!IsClaimable()) return GoToQuest();
  _challenge->Reclaim();
  _achievementsScript->UpdateChallengeList(_challenge->AchievementsEnum);
  // WIRE(NewHomeController): RefreshRewardsNotifications();
}

void ChallengeRow::GoToQuest() {
  // WIRE(NewHomeController): go where the quest advances
  _achievementsScript->CloseAction();
}

}  // namespace economy
