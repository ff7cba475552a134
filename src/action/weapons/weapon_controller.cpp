/*
 * Fires the ship's special weapons. Projectile weapons go through Shoot, which flashes, plays the
 * sound and launches a shot that carries the combo multiplier; the caller then arms it, sends it
 * off, or both. Beams and pulses have no projectile: they query the physics at once and pass what
 * they find to CollisionController. DetonateBlast and PropagateChainEffectBomb come later, when a
 * shot has done its work, and so take the multiplier as an argument.
 */
#include "action/weapons/weapon_controller.h"

#include "action/collisions/collision_controller.h"
#include "action/collisions/hit_controller.h"
#include "action/effects/effect_templates.h"
#include "action/ship/player_controller.h"
#include "action/weapons/weapon_templates.h"
#include "core/audio/sound_fx_manager.h"
#include "core/tuning/constants.h"
#include "engine/physics/physics.h"

namespace action {

using namespace engine;
using core::Constants;
using core::SoundFxManager;

namespace {

constexpr float BeamHeight = 0.5f;
constexpr float BeamSeconds = 10;
// Measured from a centre that lies ChainLead ahead, so the chain reaches 2 units forwards but only
// 1 unit back.
constexpr float ChainReach = 1.5f;
constexpr float ChainLead = 0.5f;  // The chain prefers to leap forwards.

Vec3 AtBeamHeight(Vec3 position) { return {position.x, BeamHeight, position.z}; }

// Acting on one collider may take another away.
void ForEachWithin(Vec3 center, float radius, const std::function<void(Collider&)>& act) {
  for (const Ref<Collider>& collider : Physics::OverlapSphere(center, radius)) {
    if (collider) act(*collider);
  }
}

// Beam templates are one unit long and centred on their origin. From z = 0 to z = 6 the beam is
// placed at z = 3 and stretched by 6 along its own forward axis.
void CreatePulse(Vec3 from, Vec3 to, const Gun& gun) {
  GameObject& beam = SpawnEffect(gun.Shot, (from + to) / 2.f, BeamSeconds);
  beam.SetRotation(LookRotation(to - from));
  beam.SetLocalScale({1, 1, glm::distance(from, to)});
  // Lightning beams have no PulseLaserScript and go without sparks.
  if (auto* sparks = beam.Get<PulseLaserScript>()) sparks->StartEmission(glm::distance(from, to));
}

void MarkHit(Vec3 position, const Gun& gun) {
  SpawnEffect(ImpactEffect(gun.Tint), position, Constants::GENERIC_EXPLOSION_DESTROY_TIME);
}

// Lightning from `from` to everything around `center` that a blast would destroy.
void StrikeAround(Vec3 from, Vec3 center, float radius, const Gun& gun, bool chain, int comboMultiplier) {
  ForEachWithin(center, radius, [&](Collider& collider) {
    // Read before the collision is handled, since that may destroy the object.
    const Vec3 position = collider.Object().Position();
    if (!CollisionController::PlayerBlastCollision(collider, chain, comboMultiplier)) return;
    CreatePulse(AtBeamHeight(from), position, gun);
    MarkHit(position, gun);
    // A chain sounds once for each strike. Without a chain the caller plays the sound, once for
    // the whole volley.
    if (chain) SoundFxManager::PlayClip(gun.Sound);
  });
}

// The shot's template must have added an ExplosiveScript. Its radius starts at 0, so this has to
// follow the launch directly, before a contact can set the shot off.
void Arm(ProjectileScript& shot, float radius, const Template& blast) {
  ExplosiveScript& explosive = *shot.Object().Get<ExplosiveScript>();
  explosive.Radius = radius;
  explosive.BlastPrefab = blast;
}

}  // namespace

int WeaponController::ComboMultiplier() const { return Object().Get<PlayerController>()->ComboMultiplier(); }

void WeaponController::PreShot(const Gun& gun) {
  SpawnEffect(MuzzleFlash(gun.Tint), Object(), Constants::PLAYER_LASER_PRESHOT_TIME);
  SoundFxManager::PlayClip(gun.Sound);
}

ProjectileScript& WeaponController::CreateProjectile(const Gun& gun, float rotateY) {
  ProjectileScript& shot = Launch(gun.Shot, Object(), Object().Position(), rotateY);
  shot.ExplosionObjectPrefab = ImpactEffect(gun.Tint);
  shot.EndOfLifePrefab = FizzleEffect(gun.Tint);
  // Stored at launch, so a combo that ends or grows while the shot is in the air does not change
  // what it is worth.
  CarriedMultiplier(shot) = ComboMultiplier();
  return shot;
}

ProjectileScript& WeaponController::Shoot(const Gun& gun) {
  PreShot(gun);
  return CreateProjectile(gun);
}

void WeaponController::ShootSingleLaser(float range) { Shoot(LaserPrefab).Fly(range, Constants::PLAYER_LASER_SPEED); }

void WeaponController::ShootGatling(int numberShots, float range, const Gun& gun) {
  // Without this the old burst would go on beside the new one, and its handle would be lost to
  // StopGatling.
  StopGatling();
  gatlingSequence = Play(Sequence()
                             .Call([this, range, &gun] { Shoot(gun).Fly(range, Constants::PLAYER_GATLING_SPEED); })
                             .Wait(Constants::PLAYER_GATLING_INTERVAL_BETWEEN_SHOTS)
                             .Loop(numberShots));
}

void WeaponController::ShootShotgun(float range, float speed, float angle) {
  // One flash and one sound for all three pellets, hence CreateProjectile below instead of Shoot.
  // An angle of 15 gives headings of -15, 0 and 15 degrees.
  PreShot(ShotgunPrefab);
  for (const float rotateY : {-angle, 0.f, angle}) {
    CreateProjectile(ShotgunPrefab, rotateY).Fly(range + Constants::PLAYER_SHOTGUN_RANGE_ADD, speed);
  }
}

void WeaponController::ShootPulse(float range) {
  PreShot(PulsePrefab);
  const Vec3 origin = AtBeamHeight(Object().Position());
  // Gates, the finish line and the ship's own shots are no cover.
  const std::optional<RayHit> hit = Physics::Raycast(origin, Forward, range, ~(1u << IgnoreRaycastLayer));
  // The beam stops at what it hits; with nothing in the way it is drawn to its full range.
  CreatePulse(origin, hit ? hit->Point : origin + Forward * range, PulsePrefab);
  if (hit) {
    CollisionController::PlayerBlastCollision(*hit->Target, false, ComboMultiplier());
    // The mark shows on whatever stopped the beam, whether or not the hit destroyed it.
    MarkHit(hit->Point, PulsePrefab);
  }
  SoundFxManager::NormalExplosion();
}

void WeaponController::ShootElectromagneticPulse(float radius, float seconds) {
  const Vec3 position = Object().Position();
  SoundFxManager::ElectromagneticPulse();
  SpawnEffect(ElectromagneticPulsePrefab, position, Constants::PLAYER_ELECTROMAGNETIC_PULSE_DESTROY_TIME)
      .SetScale(2 * radius);
  // The query uses the radius itself, while the effect is scaled by the diameter, so that what is
  // seen matches what is reached: a radius of 3 means a scale of 6.
  ForEachWithin(position, radius,
                [=](Collider& other) { CollisionController::PlayerElectromagneticPulseCollision(other, seconds); });
}

void WeaponController::ShootElectrolisisPulse(float range) {
  const Vec3 position = Object().Position();
  SpawnEffect(ElectrolisisFieldPrefab, position, BeamSeconds).SetScale(2 * range);
  StrikeAround(position, position, range, ElectrolisisPulsePrefab, false, ComboMultiplier());
  SoundFxManager::PlayClip(ElectrolisisPulsePrefab.Sound);
  SoundFxManager::BigExplosion();
}

void WeaponController::ShootAreaBomb(float radius, const Gun& gun, const Template& blast) {
  ProjectileScript& bomb = Shoot(gun);
  Arm(bomb, radius, blast);
  bomb.Fly(Constants::PLAYER_AREA_BOMB_PROJECTILE_RANGE, Constants::PLAYER_AREA_BOMB_PROJECTILE_SPEED);
}

void WeaponController::ShootGuidedMissile(float radius) {
  // There is no Fly here, because the HomingMissile script on the shot moves it and ends its life.
  Arm(Shoot(GuidedMissilePrefab), radius, GuidedMissileBlastPrefab);
}

void WeaponController::ShootGrenade(const GrenadeThrow& way, float radius) {
  ProjectileScript& grenade = Shoot(GrenadePrefab);
  // Armed before the throw, so that blast and radius are in place when the timers start.
  Arm(grenade, radius + Constants::PLAYER_GRENADE_BLAST_RADIUS_ADD, GrenadeBlastPrefab);
  grenade.Object().Get<GrenadeProjectileScript>()->CustomStart(way);
}

void WeaponController::ShootAsteroidCrusher(float speed) {
  Shoot(AsteroidCrusherPrefab).Fly(Constants::PLAYER_ASTEROID_CRUSHER_RANGE, speed);
}

void WeaponController::ShootAsteroidMiner(float speed) {
  Shoot(AsteroidMinerPrefab).Fly(Constants::PLAYER_ASTEROID_MINER_RANGE, speed);
}

void WeaponController::ShootChainEffectBombProjectile(float speed) {
  Shoot(ChainEffectBombProjectilePrefab).Fly(Constants::PLAYER_CHAIN_EFFECT_BOMB_RANGE, speed);
}

void WeaponController::DetonateBlast(float radius, Vec3 projectilePosition, const Template& blast,
                                     int comboMultiplier) {
  // Static, since the explosive that calls it knows nothing of the ship.
  SoundFxManager::PlayClip("sounds/FX/Bomb");
  SpawnEffect(blast, projectilePosition, Constants::PLAYER_AREA_BOMB_BLAST_DESTROY_TIME).SetScale(2 * radius);
  ForEachWithin(projectilePosition, radius,
                [=](Collider& other) { CollisionController::PlayerBlastCollision(other, false, comboMultiplier); });
}

void WeaponController::PropagateChainEffectBomb(Vec3 position, int comboMultiplier) {
  // Everything is captured by value, as the enemy from which the chain leaps may be gone when the
  // delay is over.
  Invoke(Constants::PLAYER_CHAIN_EFFECT_BOMB_INTERVAL, [=] {
    StrikeAround(position, position + Forward * ChainLead, ChainReach, ChainEffectBombPropagatePrefab, true,
                 comboMultiplier);
  });
}

}  // namespace action
