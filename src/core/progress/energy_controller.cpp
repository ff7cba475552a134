#include "core/progress/energy_controller.h"

#include "core/hub/game.h"
#include "core/progress/player_status.h"

namespace core {

void EnergyController::RecalculateEnergyAllShips() {
  if (!Status().currentProgress()) return;
  for (const auto& ship : Record().AllShips) {
    ship->Energy->PrepareTimer();
    ship->Energy->RecalculateCurrentEnergy();
  }
}

CustomTimer& EnergyController::TimerOf(const std::shared_ptr<ShipEnergyModel>& energy) {
  CustomTimer& timer = _timerDict[energy];
  // Update drops the timer of a record that is gone before it could fire.
  if (!timer.TimerCallBack) timer.TimerCallBack = [&record = *energy] { record.TimerCallBack(); };
  return timer;
}

void EnergyController::Update() {
  std::erase_if(_timerDict, [](const auto& entry) { return entry.first.expired(); });
  for (auto& [energy, timer] : _timerDict) timer.Check();
}

}  // namespace core
