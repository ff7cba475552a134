/*
 * Holds an absolute UTC end time from which the time left is derived on demand, so nothing has to
 * tick.
 */
#include "core/progress/scramble_timer.h"

#include "core/progress/countdown_text.h"
#include "core/tuning/constants.h"
#include "engine/time/time.h"

namespace core {

void ScrambleTimer::StartTimer() {
  _final = engine::Time::UtcNow() + std::chrono::seconds(Constants::SCRAMBLE_ENERGY_TIME_TO_RESTORE_POINT);
}

std::string ScrambleTimer::RemainingTime() const {
  return _final ? HoursMinutesSeconds(engine::ToSeconds(*_final - engine::Time::UtcNow())) : "";
}

bool ScrambleTimer::IsFinished() {
  if (!_final || *_final > engine::Time::UtcNow()) return false;
  // Clearing the end time makes later calls return false until StartTimer sets a new one.
  _final.reset();
  return true;
}

}  // namespace core
