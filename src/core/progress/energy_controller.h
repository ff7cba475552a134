// Runs, on the hub, each ship's countdown to its next energy point.
#pragma once

#include <map>
#include <memory>

#include "core/progress/custom_timer.h"
#include "engine/scene/component.h"

namespace core {

class ShipEnergyModel;

class EnergyController : public engine::Component {
 public:
  // Catches every ship up with the wall clock: after a load, and on return from the background.
  static void RecalculateEnergyAllShips();

  // Made on first use; dropped when the energy record is gone.
  CustomTimer& TimerOf(const std::shared_ptr<ShipEnergyModel>& energy);

 private:
  void Update() override;

  std::map<std::weak_ptr<ShipEnergyModel>, CustomTimer, std::owner_less<>> _timerDict;
};

}  // namespace core
