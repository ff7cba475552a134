// The game's speed, on the hub: normal, bullet time (the slow motion after a combo) or stopped. Also the run's clock.
//
// Bullet time and the run's clock count real seconds, whatever the speed, and stand still while the game is stopped.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Shape;
}

namespace core {

class TimeController : public engine::Component {
 public:
  // The speed of interface tweens, which run on real time.
  static float TimeScaleReal();

  // The state of a freshly loaded scene.
  void ResetTime();
  // During a forced stop bullet time can neither start nor end.
  void StopTime(bool forcedStop);
  void ResumeTime();

  // Ignored past the end of the stage and for a ship without bullet time. Starts over when it is running already.
  void StartBulletTimeWithDuration(float duration);
  void StopBulletTime();
  bool BulletTimeEnabled() const { return _bulletTimeEnabled; }
  // Takes the Shape tagged "BulletTimeProgressBar" as the bar to drain. Its parent is shown only in bullet time.
  void LinkProgressBar();

  void StartActionLoopTime() { _actionLoopStopwatch.Restart(); }
  std::int64_t StopAndGetActionLoopTimeElapsedInSeconds();
  // "03:07"; hours are not shown.
  std::string GetActionLoopTimeElapsedString() const;

 private:
  void FixedUpdate() override;
  void LateUpdate() override;

  void SetBulletTime(bool enabled, float duration);

  bool _bulletTimeEnabled = false;
  engine::Stopwatch _bulletTimeStopWatch;
  float _bulletTimeDuration = 0;
  engine::Ref<engine::Shape> _bulletTimeProgressBar;
  engine::Stopwatch _actionLoopStopwatch;
  bool _forcedStop = false;
};

}  // namespace core
