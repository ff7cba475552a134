/*
 * Switches the engine between normal speed, bullet time and a standstill, and keeps one stopwatch
 * for the slow motion and one for the run. Starting and ending bullet time both go through
 * SetBulletTime, which sets speed, state and frame tint together. FixedUpdate ends it once its
 * stopwatch reaches the duration, and LateUpdate shows what is left on the bar.
 */
#include "core/clock/time_controller.h"

#include <fmt/format.h>
#include "action/stage/stage_controller.h"

#include "action/pad/canvas_cards_controller.h"
#include "core/hub/game.h"
#include "core/progress/ship_model.h"
#include "core/tuning/constants.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace core {
namespace {

// The physics step follows, so that it lasts the same real time at either speed.
void SetSpeed(bool bulletTime) {
  const float scale = bulletTime ? Constants::BULLET_TIME_SCALE_ENABLED : Constants::BULLET_TIME_SCALE_DISABLED;
  engine::Time::SetScale(scale);
  engine::Time::SetFixedDelta(scale * Constants::FIXED_TIME_SCALE);
}

}  // namespace

float TimeController::TimeScaleReal() { return Constants::BULLET_TIME_SCALE_DISABLED; }

void TimeController::ResetTime() {
  Hub().EnableTimeAutoPause = true;
  _forcedStop = false;
  SetSpeed(false);
  // A bullet time left over from a stopped game must still run out.
  _bulletTimeStopWatch.Start();
}

void TimeController::StopTime(bool forcedStop) {
  Hub().EnableTimeAutoPause = false;
  _forcedStop = forcedStop;
  // Only the scale drops to zero; the physics step keeps its value until SetSpeed next sets both.
  engine::Time::SetScale(0);
  _bulletTimeStopWatch.Stop();
  _actionLoopStopwatch.Stop();
}

void TimeController::ResumeTime() {
  Hub().EnableTimeAutoPause = true;
  _forcedStop = false;
  // The flag outlives the stop, so slow motion of 3 seconds stopped after 1 comes back slow with 2
  // left.
  SetSpeed(_bulletTimeEnabled);
  _bulletTimeStopWatch.Start();
  _actionLoopStopwatch.Start();
}

void TimeController::StartBulletTimeWithDuration(float duration) {
  if (_forcedStop || !CurrentShip().HasBulletTime) return;
  if (auto stage = Hub().StageController(); stage && stage->playerReachedStageEnd) return;
  SetBulletTime(true, duration);
  // A new duration replaces the old one and is not added: asking for 2 seconds while 1 is left
  // gives 2, not 3.
  _bulletTimeStopWatch.Restart();
}

void TimeController::StopBulletTime() {
  // SetSpeed would give the scale a running value again and so break the forced stop.
  if (_forcedStop) return;
  SetBulletTime(false, 0);
  _bulletTimeStopWatch.Stop();
}

void TimeController::SetBulletTime(bool enabled, float duration) {
  SetSpeed(enabled);
  _bulletTimeEnabled = enabled;
  _bulletTimeDuration = duration;
  const auto pad = Hub().CanvasCardsController();
  if (!pad) return;
  engine::Image& frame = *pad->FrameGradient;
  const engine::Color tint =
      enabled ? Constants::COLOR_SLOW_MOTION_FRAME_GRADIENT_ON : Constants::COLOR_SLOW_MOTION_FRAME_GRADIENT_OFF;
  Play(engine::FieldTo(frame, frame.Tint, tint, 0.2f).RealTime());
}

void TimeController::LinkProgressBar() {
  if (auto* bar = engine::FindWithTag<engine::Shape>(Constants::TAG_BULLET_TIME_PROGRESSBAR))
    _bulletTimeProgressBar = bar;
}

std::int64_t TimeController::StopAndGetActionLoopTimeElapsedInSeconds() {
  _actionLoopStopwatch.Stop();
  return static_cast<std::int64_t>(_actionLoopStopwatch.Seconds());
}

std::string TimeController::GetActionLoopTimeElapsedString() const {
  const auto seconds = static_cast<std::int64_t>(_actionLoopStopwatch.Seconds());
  // 3725 seconds are 62 minutes and 5 seconds, shown as "02:05".
  return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void TimeController::FixedUpdate() {
  if (_bulletTimeEnabled && _bulletTimeStopWatch.Seconds() >= _bulletTimeDuration) StopBulletTime();
}

void TimeController::LateUpdate() {
  if (!_bulletTimeProgressBar) return;
  const float left = _bulletTimeDuration - static_cast<float>(_bulletTimeStopWatch.Seconds());
  _bulletTimeProgressBar->Object().Parent()->SetActive(_bulletTimeEnabled);
  // With 1 of 4 seconds gone the bar stands at 0.75. Testing for a positive rest also keeps the
  // zero duration set by StopBulletTime out of the division.
  _bulletTimeProgressBar->FillAmount = left > 0 ? left / _bulletTimeDuration : 0;
}

}  // namespace core
