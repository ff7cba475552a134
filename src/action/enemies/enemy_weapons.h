// The enemies' guns. Each fires at a steady beat, and charges up visibly for the second before every shot.
#pragma once

#include "action/enemies/enemy_behaviour.h"

namespace action {

class PlayerController;
class ProjectileScript;
class RangeDisc;

class EnemyWeapon : public EnemyBehaviour {
 public:
  float intervalBetweenShots = 10;
  float timeToStart = 1;
  // While it is off the beat goes on, but charge-ups and shots are skipped.
  bool WeaponsEnabled = true;

  // The part that points where it shoots.
  engine::Ref<engine::GameObject> ObjectToRotate;
  engine::Ref<engine::GameObject> PrewarmObject;

 protected:
  void ScheduleShots();
  // Flash, sound and a shot that is still to be set going.
  ProjectileScript& Fire(const engine::Template& prefab, engine::Vec3 from, float heading);

 private:
  virtual void Shoot() = 0;
  void OnDisable() override { CancelInvoke(); }

  void Prewarm();

  engine::TweenHandle _prewarming;
};

// A war ship's gun, fixed in one direction.
class EnemiesLaserScript : public EnemyWeapon {
 public:
  float laserSpeed = 10;
  float laserRange = 10;
  float eulerY = 0;  // 0 fires down the lane, 90 to the left.

 private:
  void Begin() override { ScheduleShots(); }
  void OnEnable() override;
  void Shoot() override;
};

// Follows the ship and fires while it is within range. Each time the ship comes back, the beat starts over.
class EnemyTower : public EnemyWeapon {
 public:
  int AimingRangeRadius = 6;
  engine::Ref<RangeDisc> RangePlane;

 protected:
  engine::Vec3 Muzzle() const;
  float HeadingToShip(engine::Vec3 from) const;

 private:
  void Begin() override;
  void FixedUpdate() override;

  engine::Ref<PlayerController> _ship;
};

class EnemiesAimingLaserScript : public EnemyTower {
 public:
  float laserSpeed = 10;
  float laserRange = 10;

 private:
  void Shoot() override;
};

class EnemiesMissileScript : public EnemyTower {
 public:
  float MissileSpeed = 2;
  float MissileTorque = 0.4f;
  float MissileLife = 10;

 private:
  void Shoot() override;
};

}  // namespace action
