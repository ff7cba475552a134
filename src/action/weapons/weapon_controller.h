// The ship's weapons, beside its PlayerController: one routine for each kind of special card that fires something.
//
// Every shot takes the multiplier of the combo that fired it along, and flies on the game clock.
#pragma once

#include "action/weapons/explosives.h"

namespace action {

struct Gun;

class WeaponController : public engine::Component {
 public:
  void ShootSingleLaser(float range);
  // The burst runs beside the combo and may outlast it. It takes the place of a burst under way.
  void ShootGatling(int numberShots, float range, const Gun& gun);
  void StopGatling() const { gatlingSequence.Kill(); }
  void ShootShotgun(float range, float speed, float angle);
  // Strikes at once, and only the first thing in its way.
  void ShootPulse(float range);
  void ShootElectromagneticPulse(float radius, float seconds);
  void ShootElectrolisisPulse(float range);
  void ShootAreaBomb(float radius, const Gun& gun, const engine::Template& blast);
  void ShootGuidedMissile(float radius);
  void ShootGrenade(const GrenadeThrow& way, float radius);
  void ShootAsteroidCrusher(float speed);
  void ShootAsteroidMiner(float speed);
  void ShootChainEffectBombProjectile(float speed);

  // Destroys the enemies, mines and enemy shots within the radius. Nothing else is harmed, not the ship either.
  static void DetonateBlast(float radius, engine::Vec3 projectilePosition, const engine::Template& blast,
                            int comboMultiplier);
  // A moment later the chain leaps from there to everything near, and on from each enemy that it destroys.
  void PropagateChainEffectBomb(engine::Vec3 position, int comboMultiplier);

 private:
  int ComboMultiplier() const;
  void PreShot(const Gun& gun);
  ProjectileScript& CreateProjectile(const Gun& gun, float rotateY = 0);
  // Flash, sound and one shot straight ahead.
  ProjectileScript& Shoot(const Gun& gun);

  engine::TweenHandle gatlingSequence;
};

}  // namespace action
