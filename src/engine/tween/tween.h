// Timed change. A `Tween` describes a timeline; `Component::Play` runs it and gives a `TweenHandle`.
//
//   _blink = Play(Sequence().Then(FadeTo(label, 0, 0.1f)).Then(FadeTo(label, 1, 0.1f)).Wait(0.25f).Loop().RealTime());
//   Play(MoveTo(ship, goal, 0.3f, Ease::InOutQuad).Call([this] { Arrive(); }));
//
// A step reads its starting value when it first runs. A step whose target is gone is skipped and the rest goes on.
// Nothing runs, not even the kill callback, once the owner is gone. The steps for objects are in `tweens.h`, those for
// widgets in `ui/widget_tweens.h`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace engine {

enum class TweenPhase { Normal, Late };

class Tween {
 public:
  // Sets the value for an eased progress from 0 to 1.
  using Apply = std::function<void(float)>;
  static constexpr int Forever = -1;

  Tween() = default;
  // One step. `begin` runs when the step starts, reads the starting value and returns what changes it.
  Tween(const Entity& target, float seconds, Ease ease, std::function<Apply()> begin);

  // `next` starts when everything so far has ended. Only its steps and finite loops count, not its clock.
  Tween& Then(const Tween& next);
  // `other` starts together with the last thing added by `Then`, `Wait` or `Call`.
  Tween& With(const Tween& other) { return At(_lastStart, other); }
  Tween& At(float seconds, const Tween& other);
  Tween& Wait(float seconds);
  Tween& Call(std::function<void()> callback);

  Tween& Loop(int times = Forever);
  // Loops, playing every second pass backwards and without its callbacks.
  Tween& Yoyo(int times = Forever);
  // Ignores the time scale: it advances every frame, also while the game is stopped.
  Tween& RealTime();
  // Advances after the late updates instead of before them.
  Tween& Late();
  // Runs when the tween ends, by completing or by `Kill`; it is no longer active by then.
  Tween& OnKill(std::function<void()> callback);

  float Duration() const { return _duration; }

 private:
  friend class TweenRunner;

  struct Step {
    float Start = 0;
    float Seconds = 0;
    Ease Shape = Ease::Linear;
    Lifetime Target;
    std::function<Apply()> Begin;
    std::function<void()> Callback;
    Apply Change;
    bool Done = false;
  };

  void Insert(Step step);

  std::vector<Step> _steps;  // by start time
  float _duration = 0;
  float _lastStart = 0;
  int _loops = 1;
  bool _yoyo = false;
  Clock _clock = Clock::Game;
  TweenPhase _phase = TweenPhase::Normal;
  std::function<void()> _onKill;
};

// An empty timeline to add steps to.
inline Tween Sequence() { return {}; }

class TweenRunner;

// A running tween. An empty or finished handle ignores every request; dropping a handle does not stop the tween.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(const std::shared_ptr<TweenRunner>& runner) : _runner(runner) {}

  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  void Pause() const;
  void Resume() const;
  // Stops where it stands.
  void Kill() const;

 private:
  std::weak_ptr<TweenRunner> _runner;
};

TweenHandle PlayTween(const Entity& owner, Tween tween);

// For the frame loop. A tween started during a pass first advances in the next one.
void AdvanceTweens(TweenPhase phase);

}  // namespace engine
