#include "engine/time/scheduler.h"

#include <optional>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/shutdown.h"

namespace engine {

struct Timer::Task {
  Lifetime Owner;
  Clock On = Clock::Game;
  double Due = 0;
  float Interval = 0;
  std::function<void()> Call;
  std::optional<Routine> Steps;
  long WaitingSinceFrame = -1;
  bool Over = false;

  bool IsPending() const { return !Over && Owner.IsAlive(); }
};

namespace {

// Frame lengths are summed in floating point; a call that is due by arithmetic must not slip a frame.
constexpr double Tolerance = 1e-6;

std::vector<std::shared_ptr<Timer::Task>> tasks;
const OnShutdown dropTasks([] { tasks.clear(); });

bool IsDue(const Timer::Task& task) { return task.IsPending() && task.Due <= Time::Now(task.On) + Tolerance; }

void Resume(Timer::Task& task) {
  Guarded([&] { task.Steps->Resume(); });
  task.Over |= task.Steps->IsDone();
  task.On = task.Steps->Waiting().On;
  task.Due = Time::Now(task.On) + task.Steps->Waiting().Seconds;
  task.WaitingSinceFrame = Time::FrameNumber();
}

}  // namespace

bool Timer::IsPending() const {
  const auto task = _task.lock();
  return task && task->IsPending();
}

void Timer::Cancel() const {
  if (const auto task = _task.lock()) task->Over = true;
}

Timer Scheduler::Call(const Entity& owner, float delay, float interval, Clock clock, std::function<void()> call) {
  tasks.emplace_back(new Timer::Task{owner.Life(), clock, Time::Now(clock) + delay, interval, std::move(call)});
  return Timer(tasks.back());
}

Timer Scheduler::Start(const Entity& owner, Routine routine) {
  const auto task = tasks.emplace_back(new Timer::Task{.Owner = owner.Life(), .Steps = std::move(routine)});
  Resume(*task);
  return Timer(task);
}

void Scheduler::Run() {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    Timer::Task& task = *tasks[i];
    if (task.Steps) {
      if (IsDue(task) && task.WaitingSinceFrame != Time::FrameNumber()) Resume(task);
      continue;
    }
    // A short interval runs several times in a long frame, so its rate does not depend on the frame rate.
    while (IsDue(task)) {
      task.Over = task.Interval <= 0;
      task.Due += task.Interval;
      Guarded(task.Call);
    }
  }
  std::erase_if(tasks, [](const auto& task) { return !task->IsPending(); });
}

}  // namespace engine
