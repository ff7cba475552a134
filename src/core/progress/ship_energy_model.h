// A ship's energy: spent by missions, and restored point by point on the wall clock, also while the game is closed.
//
// Always held by a shared pointer: its countdown on the hub (EnergyController) refers to it weakly.
#pragma once

#include <memory>
#include <string>

#include "core/progress/progress_enums.h"
#include "core/progress/saved_form_fwd.h"
#include "core/tuning/constants.h"
#include "engine/time/date_time.h"

namespace core {

class CustomTimer;

class ShipEnergyModel : public std::enable_shared_from_this<ShipEnergyModel> {
 public:
  // Full, as it has been since `since`; every ship type starts alike.
  static std::shared_ptr<ShipEnergyModel> DefaultEnergy(engine::DateTime since) {
    auto energy = std::make_shared<ShipEnergyModel>();
    energy->_maxEnergy = energy->_currentEnergy = Constants::PLAYER_SHIP_ENERGY_MAX;
    energy->_lastTimeRestored = since;
    energy->_timeNeededToRestorePointEnergy = Constants::PLAYER_SHIP_ENERGY_TIME_TO_RESTORE_POINT;
    return energy;
  }

  int MaxEnergy() const { return _maxEnergy; }
  int CurrentEnergy() const { return _currentEnergy; }
  // As "37/50".
  std::string CurrentEnergyString() const;
  double SecondsPerPoint() const { return _timeNeededToRestorePointEnergy; }
  // Points per second.
  double EnergyRefillSpeed() const { return 1 / _timeNeededToRestorePointEnergy; }

  // False, and nothing changes, when there is not enough.
  bool SpentEnergy(int amount);
  void AddEnergy(int amount);

  // 0 while no countdown runs.
  double RemainTimeNextUnitSeconds();
  // As "01:05"; empty while no countdown runs.
  std::string RemainTimeNextUnitString();
  double RemainTimeFullSeconds();

  CustomTimer& GetTimer();
  // Stops the countdown.
  void PrepareTimer();
  // Stops the countdown and fills the energy.
  void ResetTimer();
  // Adds the points that the wall clock has earned and starts the countdown to the next. Follows PrepareTimer.
  void RecalculateCurrentEnergy();
  // The countdown's end: one point back.
  void TimerCallBack();

 private:
  friend struct SavedForm<ShipEnergyModel>;

  // Counts down to the next point, of which `secondsDone` have passed already.
  void StartCountdown(double secondsDone);
  // The same, unless the energy is full.
  void ContinueFrom(double secondsDone);

  int _maxEnergy = 0;
  int _currentEnergy = 0;
  engine::DateTime _lastTimeRestored = engine::EarliestDateTime;
  double _timeNeededToRestorePointEnergy = 0;
};

}  // namespace core
