// A row of light across the lane that deals the deck anew each time the ship enters it.
#pragma once

#include "action/stage/stage_file.h"
#include "engine/scene/game_object.h"

namespace action {

class ReloadGate : public engine::Component {
 public:
  void Pass();
};

void ReloadGateLoader(engine::GameObject& object, const MarkerRecord& marker);

}  // namespace action
