/*
 * Builds timelines and plays them frame by frame. The Tween methods edit a timeline whose steps
 * stay sorted by start; PlayTween moves it into a TweenRunner on a shared list, which
 * AdvanceTweens drives. A runner adds the frame's time, plays the steps it has reached and counts
 * passes until the last. Handles hold the runner weakly, so they go quiet once it leaves the list.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/shutdown.h"

namespace engine {

class TweenRunner {
 public:
  TweenRunner(const Entity& owner, Tween tween) : _owner(owner.Life()), _tween(std::move(tween)) {}

  bool IsActive() const { return !_over && _owner.IsAlive(); }

  void Kill() {
    if (!IsActive()) return;
    _over = true;
    if (_tween._onKill) Guarded(_tween._onKill);
  }

  void Advance(TweenPhase phase) {
    if (phase != _tween._phase || Paused || !IsActive()) return;
    const float delta = Time::Delta(_tween._clock);
    if (delta <= 0) return;
    _time += delta;
    // One long frame can finish several passes: with a duration of 0.25 and a time of 0.6, an
    // endless tween ends two passes and goes 0.1 into the third.
    while (PlayPass()) {
      // Forever is -1, which a count going up from 1 does not meet; a timeline without length ends
      // anyway, or the loop would not.
      if (++_pass == _tween._loops || _tween._duration <= 0) {
        Kill();
        return;
      }
      _time -= _tween._duration;
      // Change stays, so a later pass starts from the values read in the first one.
      for (Tween::Step& step : _tween._steps) step.Done = false;
    }
  }

  bool Paused = false;

 private:
  static constexpr double Tolerance = 1e-5;

  // Brings every step up to the current time; true when that was the end of a pass.
  bool PlayPass() {
    const bool backwards = _tween._yoyo && _pass % 2 == 1;
    auto& steps = _tween._steps;
    // Checked before each step, since a callback or setter may kill the tween or its owner.
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
      PlayStep(steps[backwards ? steps.size() - 1 - i : i], backwards);
    }
    return IsActive() && _time + Tolerance >= _tween._duration;
  }

  void PlayStep(Tween::Step& step, bool backwards) const {
    // Mirrored in time: with a duration of 1, a step from 0.2 to 0.5 plays backwards from 0.5 to
    // 0.8.
    const double start = backwards ? _tween._duration - step.Start - step.Seconds : step.Start;
    if (step.Done || _time + Tolerance < start) return;
    step.Done = _time + Tolerance >= start + step.Seconds;
    if (step.Callback && !backwards) Guarded(step.Callback);
    if (!step.Target.IsAlive()) return;

    // Done gives exactly 1, so the step lands on its end; it also keeps a step of no length from
    // dividing by 0.
    const float t = step.Done ? 1 : static_cast<float>((_time - start) / step.Seconds);
    Guarded([&] {
      if (!step.Change) step.Change = step.Begin();
      step.Change(Eased(step.Shape, backwards ? 1 - t : t));
    });
  }

  Lifetime _owner;
  Tween _tween;
  double _time = 0;
  int _pass = 0;
  bool _over = false;
};

namespace {

std::vector<std::shared_ptr<TweenRunner>> runners;
const OnShutdown dropRunners([] { runners.clear(); });

}  // namespace

Tween::Tween(const Entity& target, float seconds, Ease ease, std::function<Apply()> begin) {
  Insert({.Seconds = seconds, .Shape = ease, .Target = target.Life(), .Begin = std::move(begin)});
}

void Tween::Insert(Step step) {
  _duration = std::max(_duration, step.Start + step.Seconds);
  // Goes after steps with the same start, so that those run in the order they were added.
  const auto place = std::ranges::upper_bound(_steps, step.Start, {}, &Step::Start);
  _steps.insert(place, std::move(step));
}

Tween& Tween::Then(const Tween& next) {
  _lastStart = _duration;
  return At(_lastStart, next);
}

Tween& Tween::At(float seconds, const Tween& other) {
  // One copy for each loop, with an endless tween copied once: three loops of 0.2 put at 1 start
  // at 1, 1.2 and 1.4.
  for (int pass = 0; pass < std::max(other._loops, 1); ++pass) {
    for (Step step : other._steps) {
      step.Start += seconds;
      Insert(std::move(step));
    }
    seconds += other._duration;
  }
  _duration = std::max(_duration, seconds);
  return *this;
}

Tween& Tween::Wait(float seconds) {
  _lastStart = _duration;
  _duration += std::max(seconds, 0.f);
  return *this;
}

Tween& Tween::Call(std::function<void()> callback) {
  _lastStart = _duration;
  Insert({.Start = _duration, .Callback = std::move(callback)});
  return *this;
}

Tween& Tween::Loop(int times) {
  _loops = times == Forever ? Forever : std::max(times, 1);
  return *this;
}

Tween& Tween::Yoyo(int times) {
  _yoyo = true;
  return Loop(times);
}

Tween& Tween::RealTime() {
  _clock = Clock::Real;
  return *this;
}

Tween& Tween::Late() {
  _phase = TweenPhase::Late;
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  _onKill = std::move(callback);
  return *this;
}

bool TweenHandle::IsActive() const {
  const auto runner = _runner.lock();
  return runner && runner->IsActive();
}

bool TweenHandle::IsPlaying() const { return IsActive() && !_runner.lock()->Paused; }

void TweenHandle::Pause() const {
  if (const auto runner = _runner.lock()) runner->Paused = true;
}

void TweenHandle::Resume() const {
  if (const auto runner = _runner.lock()) runner->Paused = false;
}

void TweenHandle::Kill() const {
  if (const auto runner = _runner.lock()) runner->Kill();
}

TweenHandle PlayTween(const Entity& owner, Tween tween) {
  return TweenHandle(runners.emplace_back(std::make_shared<TweenRunner>(owner, std::move(tween))));
}

void AdvanceTweens(TweenPhase phase) {
  // By index and up to the old count, because a callback may start tweens and so move the list's
  // storage. Dead runners leave after the loop, so the indexes hold.
  for (std::size_t i = 0, count = runners.size(); i < count; ++i) runners[i]->Advance(phase);
  std::erase_if(runners, [](const auto& runner) { return !runner->IsActive(); });
}

}  // namespace engine
