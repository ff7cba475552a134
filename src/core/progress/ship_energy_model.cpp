/*
 * Restores energy by comparing a stored UTC moment with the present, while a timer fetched through
 * the hub counts down to the next point. Spending, the timer's callback and a recalculation all
 * reach StartCountdown while energy is missing. It sets the stored moment and the timer's interval
 * together, so that both describe the same progress towards the next point.
 */
#include "core/progress/ship_energy_model.h"

#include <algorithm>
#include <cmath>

#include "core/hub/game.h"
#include "core/progress/countdown_text.h"
#include "core/progress/energy_controller.h"
#include "core/tuning/constants.h"
#include "engine/time/time.h"

namespace core {

std::string ShipEnergyModel::CurrentEnergyString() const {
  return std::to_string(_currentEnergy) + "/" + std::to_string(_maxEnergy);
}

bool ShipEnergyModel::SpentEnergy(int amount) {
  if (_currentEnergy < amount) return false;
  _currentEnergy -= amount;
  // A running countdown is left alone, or spending again would lose the time already gathered
  // towards the next point.
  if (!GetTimer().Enabled) StartCountdown(0);
  return true;
}

void ShipEnergyModel::AddEnergy(int amount) { _currentEnergy = std::min(_maxEnergy, _currentEnergy + amount); }

double ShipEnergyModel::RemainTimeNextUnitSeconds() { return GetTimer().Remaining(); }

std::string ShipEnergyModel::RemainTimeNextUnitString() {
  const double seconds = RemainTimeNextUnitSeconds();
  return seconds > 0 ? MinutesSeconds(seconds) : "";
}

double ShipEnergyModel::RemainTimeFullSeconds() {
  // The countdown covers the first missing point, so at 37/50 twelve whole points are added to it.
  // The lower bound keeps full energy from subtracting a point.
  return RemainTimeNextUnitSeconds() + SecondsPerPoint() * std::max(_maxEnergy - _currentEnergy - 1, 0);
}

CustomTimer& ShipEnergyModel::GetTimer() { return Hub().EnergyController->TimerOf(shared_from_this()); }

void ShipEnergyModel::PrepareTimer() { GetTimer().Stop(); }

void ShipEnergyModel::ResetTimer() {
  PrepareTimer();
  _currentEnergy = _maxEnergy;
}

void ShipEnergyModel::RecalculateCurrentEnergy() {
  if (_currentEnergy >= _maxEnergy) return;
  const double points = engine::ToSeconds(engine::Time::UtcNow() - _lastTimeRestored) / SecondsPerPoint();
  if (points < 0) return;  // the device's clock was set back

  const double whole = std::floor(points);
  // The cap is applied before the cast, since a very old stored moment could yield more points
  // than an int can hold.
  AddEnergy(static_cast<int>(std::min<double>(whole, _maxEnergy)));
  // With 60 seconds per point and 150 passed, points is 2.5: two are added and the countdown
  // starts with 30 seconds done.
  ContinueFrom((points - whole) * SecondsPerPoint());
}

void ShipEnergyModel::TimerCallBack() {
  AddEnergy(1);
  ContinueFrom(0);
}

void ShipEnergyModel::ContinueFrom(double secondsDone) {
  if (_currentEnergy < _maxEnergy) {
    StartCountdown(secondsDone);
    return;
  }
  _lastTimeRestored = engine::Time::UtcNow();
}

void ShipEnergyModel::StartCountdown(double secondsDone) {
  _lastTimeRestored = engine::Time::UtcNow() - engine::FromSeconds(secondsDone);
  CustomTimer& timer = GetTimer();
  timer.Interval = SecondsPerPoint() - secondsDone;
  timer.Start();
}

}  // namespace core
