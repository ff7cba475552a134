/*
 * Moves a shot along its heading by a tween and ends it, either in an explosion on contact or in a
 * fade at the end of its range.
 */
#include "action/weapons/projectile_script.h"

#include "action/effects/effect_templates.h"
#include "core/tuning/constants.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"

namespace action {

using namespace engine;
using core::Constants;

void ProjectileScript::Fly(float range, float speed) {
  const float seconds = range / speed;
  const Vec3 goal = Object().Position() + Object().Rotation() * Forward * range;
  Invoke(seconds, [this] { CreateEndOfLife(); });
  // The fade starts after range / speed, 0.5 s for a range of 10 at speed 20. The tween lasts
  // longer by the fade time, so the shot still drifts while it fades.
  Play(MoveTo(Object(), goal, seconds + Constants::GENERIC_END_OF_LIFE_DESTROY_TIME,
              Constants::EASE_LASER_MOVEMENT_DEFAULT));
}

void ProjectileScript::DestroyProjectile() {
  CreateExplosion(Object().Position());
  Destroy(Object());
}

void ProjectileScript::CreateExplosion(Vec3 position) const {
  SpawnEffect(ExplosionObjectPrefab, position, Constants::GENERIC_EXPLOSION_DESTROY_TIME);
}

void ProjectileScript::CreateEndOfLife() {
  SpawnEffect(EndOfLifePrefab, Object(), Constants::GENERIC_END_OF_LIFE_DESTROY_TIME);
  // Only the looks vanish now; the object stays until the effect it carries is over.
  Skin->SetActive(false);
  DestroyAfter(Object(), Constants::GENERIC_END_OF_LIFE_DESTROY_TIME);
}

ProjectileScript& Launch(const Template& prefab, GameObject& shooter, Vec3 from, float heading) {
  GameObject& shot = Instantiate(prefab, from, Euler(0, heading, 0));
  shot.GetInChildren<Collider>()->Ignore(*shooter.GetInChildren<Collider>());
  return *shot.Get<ProjectileScript>();
}

}  // namespace action
