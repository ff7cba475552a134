// An asteroid.
#pragma once

#include "engine/scene/game_object.h"

namespace action {

class ObstacleCommonScript : public engine::Component {
 public:
  // A mined one leaves a nugget in its place.
  void DestroyObstacle(bool mine);
};

}  // namespace action
