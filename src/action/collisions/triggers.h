// The components that sit beside a collider and take its contacts to the rules of CollisionController.
#pragma once

#include "engine/physics/collider.h"

namespace action {

class PlayerCollider : public engine::Component {
 public:
  // From the ship's destruction until it is back: only the stage's triggers touch it.
  bool SpaceLeaping = false;
  // The ship rams even at rest.
  bool Teleport = false;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

// On the ship's straight shots.
class PlayerLaserCollider : public engine::Component {
  void OnTriggerEnter(engine::Collider& other) override;
};

// On grenades, area bombs and guided missiles.
class ExplosivesCommonCollider : public engine::Component {
  void OnTriggerEnter(engine::Collider& other) override;
};

class FoeProjectileCollider : public engine::Component {
 public:
  void DestroyProjectile() const;

  // The shot has not left its gun yet, and is harmless: ramming a gunship as it fires is safe.
  bool Launching = true;

 private:
  void Awake() override { _startPos = Object().Position(); }
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Vec3 _startPos{};
};

}  // namespace action
