/*
 * Derives whether a component runs from its own switch, its object's activity and its stage of
 * life, and keeps its timers in two lists so that each kind can be cancelled together.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Timer Remember(std::vector<Timer>& timers, Timer timer) {
  // Finished timers are dropped on each addition, so a component that keeps starting new ones does
  // not pile up old handles.
  std::erase_if(timers, [](const Timer& old) { return !old.IsPending(); });
  return timers.emplace_back(std::move(timer));
}

void CancelAll(std::vector<Timer>& timers) {
  for (const Timer& timer : timers) timer.Cancel();
  timers.clear();
}

}  // namespace

void Component::SetActive(bool active) const { _object->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Refresh() {
  // Comes before the early return, so routines end even if the component was already disabled;
  // disabling it alone leaves them going.
  if (!_object->IsActiveInHierarchy()) StopAllRoutines();
  const bool running = _awake && !_dying && _enabled && _object->IsActiveInHierarchy();
  if (running == _running) return;
  // Stored before the hooks run, so a hook that calls `SetEnabled` compares against the new state.
  _running = running;
  if (running) World::Enlist(*this);
  Guarded([&] {
    if (running) {
      OnEnable();
    } else {
      OnDisable();
    }
  });
}

Timer Component::Invoke(float delay, std::function<void()> call, Clock clock) {
  return InvokeRepeating(delay, 0, std::move(call), clock);
}

Timer Component::InvokeRepeating(float delay, float interval, std::function<void()> call, Clock clock) {
  return Remember(_invocations, Scheduler::Call(*this, delay, interval, clock, std::move(call)));
}

bool Component::IsInvoking() const { return std::ranges::any_of(_invocations, &Timer::IsPending); }

void Component::CancelInvoke() { CancelAll(_invocations); }

Timer Component::StartRoutine(Routine routine) {
  return Remember(_routines, Scheduler::Start(*this, std::move(routine)));
}

void Component::StopAllRoutines() { CancelAll(_routines); }

}  // namespace engine
