// A ship's energy and the time to its next point, refreshed every second. Low energy blinks red.
#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {
struct ShipModel;
}

namespace frontend {

class EnergyGauge : public engine::Component {
 public:
  engine::Ref<engine::Image> EnergyImage;
  engine::Ref<engine::Text> EnergyNumberText;
  engine::Ref<engine::Text> EnergyTimeText;
  engine::Color NumberColor;  // while energy is not low

  void Follow(std::shared_ptr<core::ShipModel> ship);
  // After a refill.
  void EnergyAnimation();
  void UpdateEnergy();

 private:
  void SetLow(bool low);

  std::shared_ptr<core::ShipModel> _ship;
  engine::TweenHandle _energySequence;
};

// A row: the bolt and "37/50" on the left, the countdown on the right.
EnergyGauge& AddEnergyGauge(engine::GameObject& parent, engine::Placement place, engine::Color number,
                            engine::Color countdown);

}  // namespace frontend
