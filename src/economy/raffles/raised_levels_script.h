// The screen after a run that gained levels. It reports each level in turn and has the reward modals present it.
#pragma once

#include <memory>
#include <string>

#include "core/progress/reward_queue.h"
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

  // Counts the level for the quests and credits its reward, as the result screen does for each level its run gained.
  // Leaves the save to the caller.
  static core::RewardQueue CreditLevel(const std::string& level, const std::shared_ptr<core::ShipModel>& ship);

 private:
  void Start() override;
};

void BuildRaisedLevel(engine::Scene& scene);

}  // namespace economy
