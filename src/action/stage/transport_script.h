// The transport that ends a stage. It flies in on the animator state "Ship-arrival" and off on "Ship-Goes-by", and
// tells the stage when each is over. Its collider waits at the landing place all along.
#pragma once

#include "engine/scene/game_object.h"

namespace action {

class TransportScript : public engine::Component {
 public:
  engine::Tween Arrival();
  engine::Tween Departure();

  engine::Ref<engine::GameObject> Body;
};

void TransportPrefab(engine::GameObject& object);

}  // namespace action
