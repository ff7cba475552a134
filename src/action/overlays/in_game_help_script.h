// The rules, on illustrated pages over the stopped mission.
#pragma once

#include "engine/scene/scene.h"

namespace action {

class InGameHelpScript : public engine::Component {
 public:
  void CloseAction();
};

void BuildInGameHelp(engine::Scene& scene);

}  // namespace action
