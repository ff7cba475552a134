// One row of a board: place, picture, name and score.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace online {

struct LeaderboardEntry;

class LeaderboardRowScript : public engine::Component {
 public:
  engine::Ref<engine::Text> Position;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Score;
  engine::Ref<engine::Image> Avatar;  // keeps its stand-in when there is no picture to be had
  engine::Ref<engine::Image> Medal;   // replaces the number of the first three places
  engine::Ref<engine::Shape> Background;

  void Config(const LeaderboardEntry& entry);
};

}  // namespace online
