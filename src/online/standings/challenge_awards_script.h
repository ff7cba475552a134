// The overlay with the award for yesterday's place. Its button credits the diamonds and gold through the reward modals.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/text.h"
#include "online/backend/arcade_records.h"

namespace frontend {
class ModalSetController;
}

namespace online {

class ChallengeAwardsScript : public engine::Component {
 public:
  // By tier: builds the award for a day flown with that ship.
  std::vector<std::function<void(engine::GameObject&, core::ShipType)>> Awards;
  engine::Ref<engine::GameObject> AwardPivot;
  engine::Ref<engine::Text> AwardText;
  engine::Ref<engine::Text> AwardDesc;
  engine::Ref<engine::Text> ButtonText;
  engine::Ref<frontend::ModalSetController> ModalSetController;

  void SetupView(const PreviousLeaderboardResults& results);
  void ButtonAction();

 private:
  void Next();

  PreviousLeaderboardResults _previousLeaderboardResults;
  bool _collected = false;
};

void BuildChallengeAwards(engine::Scene& scene);

}  // namespace online
