// The screen after a run that gained levels. It reports each level in turn and has the reward modals present it.
#pragma once

#include "engine/scene/scene.h"

namespace frontend {
class ModalSetController;
}

namespace economy {

class RaisedLevelsScript : public engine::Component {
 public:
  engine::Ref<frontend::ModalSetController> ModalSet;
  int RaisedLevelsIndex = 0;

  // The modals call this when one level's panels are done. After the last level it hands back to the scene flow.
  void NextRaisedLevel();

 private:
  void Start() override;
};

void BuildRaisedLevel(engine::Scene& scene);

}  // namespace economy
