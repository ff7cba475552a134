/*
 * Fills the two boards and leads from one overlay to the next: the segment board, the award if a
 * tier was reached, then the friends board if it has rows. The next overlay is set up first, and
 * the current one is unloaded in the same callback, so the results must be copied into that
 * callback.
 */
#include "online/standings/yesterday_standings_script.h"

#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "online/analytics/analytics_controller.h"
#include "online/arcade/leaderboard_list.h"
#include "online/standings/challenge_awards_script.h"

namespace online {

using core::Scenes;
using core::Tr;

void StandingsScreen::ShowBoard(const char* titleKey, const LeaderboardResponse& board) {
  Title1->Value = Tr(titleKey);
  Title2->Value = Tr(board.leaderboard);
  ButtonText->Value = Tr("ContinueButton");
  // The board is captured by value, so the fill does not depend on the caller's results still
  // being there when the list runs it.
  List->Show([this, board] { List->FillLeaderboardContent(board); });
}

void YesterdayStandingsScript::SetupView(const PreviousLeaderboardResults& results) {
  _previousLeaderboardResults = results;
  ComeBack->Value = Tr("YesterdayLeaderboardComeBackText");
  ShowBoard("YesterdayLeaderboardTitle", results.segmentResults);
  AnalyticsController::CountAndSend("Arcade Reward", core::Record().TotalRewardsCollected);
}

void YesterdayStandingsScript::ButtonAction() {
  // An empty tier name means there is no award, so the award overlay is skipped.
  if (_previousLeaderboardResults.rankRewards.name.empty()) {
    YesterdayFriendsStandingsScript::FollowOrClose(core::Overlay::YesterdayStandings, _previousLeaderboardResults);
    return;
  }
  Scenes().LoadChallengeAwards([results = _previousLeaderboardResults](ChallengeAwardsScript& award) {
    award.SetupView(results);
    Scenes().UnloadYesterdayStandings();
  });
}

void YesterdayFriendsStandingsScript::FollowOrClose(core::Overlay current, const PreviousLeaderboardResults& results) {
  if (!results.friendsResults.HasRows()) {
    Scenes().Unload(current);
    return;
  }
  Scenes().LoadYesterdayFriendsStandings([current, results](YesterdayFriendsStandingsScript& standings) {
    standings.SetupView(results);
    Scenes().Unload(current);
  });
}

void YesterdayFriendsStandingsScript::SetupView(const PreviousLeaderboardResults& results) {
  ShowBoard("YesterdayFriendsLeaderboardTitle", results.friendsResults);
}

void YesterdayFriendsStandingsScript::ButtonAction() { Scenes().UnloadYesterdayFriendsStandings(); }

}  // namespace online
