/*
 * Passes each contact to CollisionController together with the collider beside the component, then
 * destroys or detonates the projectile if the rule says so. The ship's trigger also supplies its
 * current combo multiplier.
 */
#include "action/collisions/triggers.h"

#include "action/collisions/collision_controller.h"
#include "action/ship/player_controller.h"
#include "action/weapons/explosives.h"

namespace action {

using engine::Collider;

namespace {

constexpr float LaunchDistance = 0.3f;

Collider& ColliderBeside(const engine::Component& trigger) { return *trigger.Object().Get<Collider>(); }

}  // namespace

void PlayerCollider::OnTriggerEnter(Collider& other) {
  const PlayerController& ship = *Object().GetInParent<PlayerController>();
  if (!ship.PlayerDead) CollisionController::PlayerCollision(ColliderBeside(*this), other, ship.ComboMultiplier());
}

void PlayerLaserCollider::OnTriggerEnter(Collider& other) {
  // False also means that the contact was refused, in which case the shot lives on.
  if (!CollisionController::PlayerProjectileCollision(ColliderBeside(*this), other)) return;
  Object().GetInParent<ProjectileScript>()->DestroyProjectile();
}

void ExplosivesCommonCollider::OnTriggerEnter(Collider& other) {
  ExplosiveScript& explosive = *Object().GetInParent<ExplosiveScript>();
  // Tested before the rule is asked, since that would play the explosion and claim the explosive.
  if (!explosive.enableCollider) return;
  if (CollisionController::PlayerExplosivesProjectileCollision(ColliderBeside(*this), other)) explosive.Detonate();
}

void FoeProjectileCollider::DestroyProjectile() const { Object().GetInParent<ProjectileScript>()->DestroyProjectile(); }

void FoeProjectileCollider::FixedUpdate() {
  // Measured from where the shot awoke. Once cleared, the flag is not set again here.
  if (glm::distance(Object().Position(), _startPos) > LaunchDistance) Launching = false;
}

void FoeProjectileCollider::OnTriggerEnter(Collider& other) {
  if (CollisionController::EnemyProjectileCollision(other)) DestroyProjectile();
}

}  // namespace action
