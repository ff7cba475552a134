// What every shot has, the ship's and the enemies' alike: a straight flight, and its two ends.
#pragma once

#include "engine/scene/game_object.h"

namespace action {

class ProjectileScript : public engine::Component {
 public:
  // Flies along its own forward direction, and fades at the end of the range.
  void Fly(float range, float speed);

  // Used up by a contact.
  void DestroyProjectile();
  void CreateExplosion(engine::Vec3 position) const;
  // Fades out without having hit anything.
  void CreateEndOfLife();

  engine::Template ExplosionObjectPrefab;
  engine::Template EndOfLifePrefab;
  engine::Ref<engine::GameObject> Skin;
};

class PlayerProjectileCommonScript : public ProjectileScript {
 public:
  bool AsteroidCrusher = false;
  bool AsteroidMiner = false;
  bool ChainEffectBomb = false;
};

using FoeProjectileCommonScript = ProjectileScript;

// Makes a shot that never touches the one who fired it.
ProjectileScript& Launch(const engine::Template& prefab, engine::GameObject& shooter, engine::Vec3 from, float heading);

}  // namespace action
