/*
 * Fills one quest row from its challenge and decides what its key does. The same claimable test
 * picks the key's label, face and motion in SetupChallenge and the branch in DefaultAction, so
 * what the key shows and what it does agree as long as the row is set up again after the quest
 * changes. SetupChallenge must run first, because the other methods read the challenge and the
 * screen it stores.
 */
#include "economy/quests/challenge_row.h"

#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "economy/quests/achievements_script.h"
#include "frontend/home/new_home_controller.h"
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
  // A quest without a completion shows an empty bar, and 1.2 is drawn as 1.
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
  if (!IsClaimable()) {
    GoToQuest();
    return;
  }
  // The claim comes before the refill and the home notifications, so both work from the record as
  // the claim left it. Nothing after the refill touches this row's members, which matters if the
  // list rebuilds its rows.
  _challenge->Reclaim();
  _achievementsScript->RefillAfterClaim(_challenge->AchievementsEnum);
  if (auto* home = frontend::NewHomeController::Find()) home->RefreshRewardsNotifications();
}

void ChallengeRow::GoToQuest() {
  auto* home = frontend::NewHomeController::Find();
  if (!home) {
    _achievementsScript->CloseAction();
    return;
  }
  // `position` is an index into Chapters; `complete` is passed on to choose the chapter's current
  // mission.
  const auto openChapter = [home](int position, bool complete) {
    home->SelectMissionActionWithMission(core::Story().Chapters.at(position).GetCurrentMission(complete).MissionId);
  };

  const core::ChallengeModel& model = _challenge->Model;
  switch (_challenge->ChallengeEnum) {
    using enum core::ChallengeType;
    case FinishMission:
    case CollectGoldNuggets: home->SelectMissionAction(); return;
    case FindDiamondInstantAction: home->FlashEventAction(); return;
    case CompleteArcade: home->LoadTodayMission(); return;
    // Here the chapter is in the second extra value; the two chapter quests below keep it in the
    // first.
    case UnlockShip: openChapter(model.ChallengeExtra2Int, false); return;
    case FinishChapter: openChapter(model.ChallengeExtraInt, false); return;
    case CompleteChapter: openChapter(model.ChallengeExtraInt, true); return;
    default: _achievementsScript->CloseAction(); return;
  }
}

}  // namespace economy
