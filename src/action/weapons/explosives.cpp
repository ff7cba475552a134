/*
 * Sets off the ship's exploding shots and throws the grenade, which timers arm and detonate.
 */
#include "action/weapons/explosives.h"

#include "action/collisions/hit_controller.h"
#include "action/weapons/weapon_controller.h"
#include "engine/tween/tweens.h"

namespace action {

using namespace engine;

void ExplosiveScript::Detonate() {
  WeaponController::DetonateBlast(Radius, Object().Position(), BlastPrefab, CarriedMultiplier(*this));
  Destroy(Object());
}

void GrenadeProjectileScript::CustomStart(const GrenadeThrow& way) {
  const float seconds = way.Distance / way.Speed;
  enableCollider = false;
  Play(JumpTo(Object(), Object().Position() + Forward * way.Distance, way.Height, 1, seconds, Ease::OutBounce));
  // With a distance of 4 and a speed of 8 the hop takes 0.5 s, and contacts count from 0.25 s.
  Invoke(seconds / 2, [this] { enableCollider = true; });
  Invoke(way.TimeDelay, [this] { Detonate(); });
}

}  // namespace action
