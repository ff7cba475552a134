/*
 * Shows the award for yesterday's tier, then pays it out and moves on. SetupView keeps a copy of
 * the results that ButtonAction and Next read later, so it has to run before the button is
 * pressed.
 */
#include "online/standings/challenge_awards_script.h"

#include "core/hub/game.h"
#include "frontend/modals/modal_set_controller.h"
#include "online/standings/yesterday_standings_script.h"

namespace online {

using core::Tr;

void ChallengeAwardsScript::SetupView(const PreviousLeaderboardResults& results) {
  _previousLeaderboardResults = results;
  const RankRewards& award = results.rankRewards;
  AwardText->Value = Tr("ChallengeAwards-" + award.name);
  AwardDesc->Value = Tr("ChallengeAwardsRankDesc", std::int64_t{award.to} + 1);
  ButtonText->Value = Tr("ContinueButton");

  engine::DestroyChildren(*AwardPivot);
  // An index outside `Awards` leaves the texts without a model.
  if (award.index < 0 || award.index >= std::ssize(Awards)) return;
  // A ship value without an enum name becomes the fighter, because the builder looks the ship up
  // with at(), which throws for an unknown key.
  const core::ShipType ship =
      core::EnumName(results.arcadeLevel.egg).empty() ? core::ShipType::ShipTypeFighter : results.arcadeLevel.egg;
  engine::Instantiate([&](engine::GameObject& object) { Awards[award.index](object, ship); }, *AwardPivot);
}

void ChallengeAwardsScript::ButtonAction() {
  // The button is within reach again between the last modal and the overlay's end.
  if (std::exchange(_collected, true)) return;
  ModalSetController->OnQueueEnd = Owned([this] { Next(); });
  ModalSetController->ShowRewards(frontend::LeaderboardRewardPanels(_previousLeaderboardResults.rankRewards.rewards));
}

void ChallengeAwardsScript::Next() {
  YesterdayFriendsStandingsScript::FollowOrClose(core::Overlay::ChallengeAwards, _previousLeaderboardResults);
}

}  // namespace online
