/*
 * Runs the enemies' guns on two repeating timers, one for the shots and one for the charge-up
 * ahead of them. ScheduleShots starts both, and CancelInvoke ends both when a weapon is disabled
 * or a tower loses the ship. Each kind of weapon chooses its heading in Shoot, lets Fire launch
 * the projectile, and then gives that projectile its flight settings.
 */
#include "action/enemies/enemy_weapons.h"

#include "action/effects/effect_templates.h"
#include "action/effects/palette.h"
#include "action/enemies/range_disc.h"
#include "action/ship/player_controller.h"
#include "action/weapons/homing_missile.h"
#include "action/weapons/projectile_script.h"
#include "action/weapons/weapon_templates.h"
#include "core/audio/sound_fx_manager.h"
#include "core/hub/game.h"
#include "core/tuning/constants.h"
#include "engine/tween/tweens.h"

namespace action {

using namespace engine;
using core::Constants;

namespace {

constexpr float TowerMuzzleLead = 0.5f;
// Enemies work from the moment their chunk is laid, well beyond the top of the screen.
constexpr float Earshot = 14;

}  // namespace

void EnemyWeapon::ScheduleShots() {
  InvokeRepeating(timeToStart, intervalBetweenShots, [this] {
    if (WeaponsEnabled) Shoot();
  });
  const float lead = timeToStart - Constants::ENEMY_PREWARM_TIME;
  // When the first shot comes sooner than a charge-up lasts, that shot goes without one and the
  // timer begins with the second. For a charge-up of 1, timeToStart 0.5 and an interval of 10,
  // lead is -0.5, so it first runs at 9.5, ahead of the shot at 10.5.
  InvokeRepeating(lead >= 0 ? lead : lead + intervalBetweenShots, intervalBetweenShots, [this] { Prewarm(); });
}

void EnemyWeapon::Prewarm() {
  if (!WeaponsEnabled) return;
  PrewarmObject->SetScale(Constants::ENEMY_PREWARM_INITIAL_SCALE);
  PrewarmObject->SetActive(true);
  // Otherwise the closing call of an unfinished charge-up would hide the object in the middle of
  // this one.
  _prewarming.Kill();
  _prewarming =
      Play(ScaleTo(*PrewarmObject, Constants::ENEMY_PREWARM_FINAL_SCALE, Constants::ENEMY_PREWARM_TIME).Call([this] {
        PrewarmObject->SetActive(false);
      }));
}

ProjectileScript& EnemyWeapon::Fire(const Template& prefab, Vec3 from, float heading) {
  SpawnEffect(MuzzleFlash(palette::Hostile), *ObjectToRotate, Constants::ENEMY_LASER_PRESHOT_TIME);
  if (glm::distance(from, core::Hub().PlayerController()->CurrentPlayerPosition()) < Earshot) {
    core::SoundFxManager::PlayClip("sounds/FX/FoeShot");
  }
  return Launch(prefab, Object(), from, heading);
}

void EnemiesLaserScript::OnEnable() {
  // Before CustomStart there is no beat to take up again, and Begin starts the first. Without the
  // test, an enabling ahead of Begin would leave two sets of timers running.
  if (HasStarted()) ScheduleShots();
}

void EnemiesLaserScript::Shoot() {
  Fire(FoeLaserPrefab, Object().Position(), eulerY + 180).Fly(laserRange, laserSpeed);
}

void EnemyTower::Begin() { _ship = core::Hub().PlayerController(); }

void EnemyTower::FixedUpdate() {
  // The reference is empty until Begin has run.
  if (!_ship) return;
  const Vec3 position = Object().Position();
  const float distance = glm::distance(position, _ship->CurrentPlayerPosition());
  const bool locked = distance <= static_cast<float>(AimingRangeRadius) && _ship->IsTargetable();
  // A stunned tower still tracks the ship and keeps its beat, but the ring must not warn of shots
  // that will be skipped.
  RangePlane->Alarmed = locked && WeaponsEnabled;
  if (!locked) {
    CancelInvoke();
    return;
  }
  ObjectToRotate->SetRotation(Euler(0, HeadingToShip(position), 0));
  // This runs at every fixed step, so only the first one in range may start the timers; otherwise
  // each step would add another pair.
  if (!IsInvoking()) ScheduleShots();
}

// The point lies along the fixed Forward, whichever way the head is turned.
Vec3 EnemyTower::Muzzle() const { return Object().Position() + Forward * TowerMuzzleLead; }

float EnemyTower::HeadingToShip(Vec3 from) const { return Heading(_ship->CurrentPlayerPosition() - from); }

void EnemiesAimingLaserScript::Shoot() {
  // The heading is taken from the muzzle, where the shot starts, so that its line runs through the
  // ship. From the tower's centre it would be off, most of all at close range.
  Fire(FoeLaserPrefab, Muzzle(), HeadingToShip(Muzzle())).Fly(laserRange, laserSpeed);
}

void EnemiesMissileScript::Shoot() {
  auto& missile =
      *Fire(FoeMissilePrefab, Muzzle(), HeadingToShip(Object().Position())).Object().Get<FoeMissileScript>();
  missile.MissileSpeed = MissileSpeed;
  missile.MissileTorque = MissileTorque;
  missile.MissileLife = MissileLife;
}

}  // namespace action
