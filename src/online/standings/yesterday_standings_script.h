// The first and the last overlay of yesterday's results: the player's segment, and their friends. The award
// (ChallengeAwardsScript) comes between them. Each opens the next one that has something to show, and then closes.
#pragma once

#include "core/flow/scene_controller.h"
#include "engine/ui/text.h"
#include "online/backend/arcade_records.h"

namespace online {

class LeaderboardList;

class StandingsScreen : public engine::Component {
 public:
  engine::Ref<engine::Text> Title1;
  engine::Ref<engine::Text> Title2;
  engine::Ref<LeaderboardList> List;
  engine::Ref<engine::Text> ButtonText;

 protected:
  void ShowBoard(const char* titleKey, const LeaderboardResponse& board);
};

class YesterdayStandingsScript : public StandingsScreen {
 public:
  engine::Ref<engine::Text> ComeBack;

  void SetupView(const PreviousLeaderboardResults& results);
  void ButtonAction();

 private:
  PreviousLeaderboardResults _previousLeaderboardResults;
};

class YesterdayFriendsStandingsScript : public StandingsScreen {
 public:
  // Closes `current`, after opening this overlay if the results have a friends board.
  static void FollowOrClose(core::Overlay current, const PreviousLeaderboardResults& results);

  void SetupView(const PreviousLeaderboardResults& results);
  void ButtonAction();
};

void BuildYesterdayStandings(engine::Scene& scene);
void BuildYesterdayFriendsStandings(engine::Scene& scene);

}  // namespace online
