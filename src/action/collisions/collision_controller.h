// Every rule about what happens when two things of a run touch, keyed on the tags of their colliders.
//
// The rules keep no state. The HitController on each collider is what makes a contact count only once.
#pragma once

#include "engine/physics/collider.h"

namespace action {

class CollisionController {
 public:
  static void PlayerCollision(engine::Collider& ship, engine::Collider& other, int comboMultiplier);

  // Whether the shot is used up, or goes off.
  static bool PlayerProjectileCollision(engine::Collider& shot, engine::Collider& other);
  static bool PlayerExplosivesProjectileCollision(engine::Collider& explosive, engine::Collider& other);
  static bool EnemyProjectileCollision(engine::Collider& other);

  // Whether `other` was affected.
  static bool PlayerBlastCollision(engine::Collider& other, bool chainEffect, int comboMultiplier);
  static bool PlayerElectromagneticPulseCollision(engine::Collider& other, float seconds);

  static void DeatchWallCollision(engine::Collider& other);
};

}  // namespace action
