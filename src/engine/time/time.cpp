/*
 * Advances both clocks once a frame in BeginFrame and collects game time in `Unstepped`, from
 * which TakePhysicsStep takes whole steps until it returns false. Wall-clock reads go to the
 * source given to Reset. Stopwatch builds on the real clock, so it moves only from frame to frame.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <stdexcept>

#include "engine/time/time_source.h"

namespace engine {

Time::State Time::_state;

// `seconds` must be above 0, as it becomes a divisor. With 0.01 left of a 0.02 step, a new step of
// 0.04 leaves 0.02: still half way.
void Time::SetFixedDelta(float seconds) {
  // Keeps the place within the step, so that a shorter step does not release a burst of them.
  _state.Unstepped *= seconds / _state.FixedDelta;
  _state.FixedDelta = seconds;
}

float Time::StepFraction() { return std::clamp(static_cast<float>(_state.Unstepped / _state.FixedDelta), 0.f, 1.f); }

DateTime Time::UtcNow() { return Source().UtcNow(); }

DateTime Time::ToLocal(DateTime utc) { return utc + Source().ZoneOffset(utc); }

const TimeSource& Time::Source() {
  if (!_state.Source) throw std::logic_error("the clock was read without a running engine");
  return *_state.Source;
}

void Time::Reset(const TimeSource* source) { _state = {.Source = source}; }

void Time::BeginFrame(double realSeconds) {
  const double gameSeconds = realSeconds * _state.Scale;
  _state.RealDelta = static_cast<float>(realSeconds);
  _state.GameDelta = static_cast<float>(gameSeconds);
  _state.RealNow += realSeconds;
  _state.GameNow += gameSeconds;
  _state.Unstepped += gameSeconds;
  ++_state.Frame;
}

bool Time::TakePhysicsStep() {
  // At scale 0 no step is taken, even if a whole one is left over.
  if (_state.Scale <= 0 || _state.Unstepped < _state.FixedDelta) return false;
  _state.Unstepped -= _state.FixedDelta;
  return true;
}

void Stopwatch::Start() {
  if (_running) return;
  _running = true;
  _startedAt = Time::Now(Clock::Real);
}

void Stopwatch::Stop() {
  // Read while still running, so the current stretch is included.
  _earlier = Seconds();
  _running = false;
}

void Stopwatch::Restart() {
  *this = {};
  Start();
}

double Stopwatch::Seconds() const { return _earlier + (_running ? Time::Now(Clock::Real) - _startedAt : 0); }

}  // namespace engine
