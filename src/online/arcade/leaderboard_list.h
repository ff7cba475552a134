// A board as a scrolling list, for the arcade's start screen and for yesterday's standings.
#pragma once

#include <functional>

#include "engine/ui/scroll_view.h"

namespace online {

struct LeaderboardResponse;

class LeaderboardList : public engine::Component {
 public:
  engine::Ref<engine::ScrollView> LeaderboardContent;

  // Fades out what is shown, empties the list, lets `fill` add rows, and fades in with the player's own in view.
  // A later call takes over from one that is still under way.
  void Show(std::function<void()> fill);
  void FillLeaderboardContent(const LeaderboardResponse& board);

 private:
  engine::Ref<engine::Widget> _currentRowRect;
  engine::TweenHandle _sequence;
};

}  // namespace online
