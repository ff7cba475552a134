/*
 * Plays a looping tween of two legs, out by movementAmount and back to the start, in which the
 * part leans over for half a leg and levels out in the other half.
 */
#include "action/enemies/enemies_moving_script.h"

#include "core/tuning/constants.h"
#include "engine/tween/tweens.h"

namespace action {

using namespace engine;

namespace {

constexpr float Tilt = 40;

}  // namespace

void EnemiesMovingScript::Begin() {
  const Vec3 start = Object().Position();
  const Vec3 turn = start + Right * static_cast<float>(movementAmount);
  // With a movementAmount of -3 the first leg gets left = true and the way back false; the signs
  // of the two tests must stay opposite.
  _enemiesSequence = Play(Leg(turn, movementAmount < 0).Then(Leg(start, movementAmount > 0)).Loop());
  // A mover that is disabled when it is started must not set off; OnEnable resumes it later.
  if (!IsActiveAndEnabled()) _enemiesSequence.Pause();
}

Tween EnemiesMovingScript::Leg(Vec3 to, bool left) const {
  const auto seconds = static_cast<float>(speed);
  return MoveTo(Object(), to, seconds, core::Constants::EASE_ENEMY_MOVEMENT_DEFAULT)
      .At(0, RotateTo(*ObjectToRotate, Euler(0, 0, left ? Tilt : -Tilt), seconds / 2)
                 .Then(RotateTo(*ObjectToRotate, Euler(0, 0, 0), seconds / 2)));
}

}  // namespace action
