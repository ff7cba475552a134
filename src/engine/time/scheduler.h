// Delayed calls, repeating calls and routines. Game code reaches them through `Component`.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace engine {

// A scheduled call or a running routine. Dropping the handle does not cancel it.
class Timer {
 public:
  struct Task;

  Timer() = default;
  explicit Timer(const std::shared_ptr<Task>& task) : _task(task) {}

  bool IsPending() const;
  void Cancel() const;

 private:
  std::weak_ptr<Task> _task;
};

class Scheduler {
 public:
  // An `interval` above 0 repeats the call. Nothing runs in the pass that scheduled it.
  static Timer Call(const Entity& owner, float delay, float interval, Clock clock, std::function<void()> call);

  // Runs the routine up to its first wait before it returns.
  static Timer Start(const Entity& owner, Routine routine);

  // Runs what is due. The frame loop calls it.
  static void Run();
};

}  // namespace engine
