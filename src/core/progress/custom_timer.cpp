/*
 * Works out the time left from the real clock on each query, so nothing needs to tick in between.
 */
#include "core/progress/custom_timer.h"

#include "engine/time/time.h"

namespace core {

void CustomTimer::Start() {
  _startTime = engine::Time::Now(engine::Clock::Real);
  Enabled = true;
}

void CustomTimer::Stop() {
  Interval = _startTime = 0;
  Enabled = false;
}

double CustomTimer::Remaining() const {
  return Enabled ? Interval - (engine::Time::Now(engine::Clock::Real) - _startTime) : 0;
}

void CustomTimer::Check() {
  if (!Enabled || Remaining() > 0) return;
  // Stopping first lets the callback set Interval and start the timer again; stopping afterwards
  // would wipe that out.
  Stop();
  if (TimerCallBack) TimerCallBack();
}

}  // namespace core
