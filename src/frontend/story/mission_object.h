// Carries the mission being played from its briefing to its result screen, on the object tagged "MissionObject".
#pragma once

#include "engine/scene/component.h"
#include "frontend/story/mission.h"

namespace frontend {

class MissionObject : public engine::Component {
 public:
  frontend::Mission Mission;
};

}  // namespace frontend
