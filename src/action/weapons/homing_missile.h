// Missiles that turn towards a target, a little in every steering step, until their life is over.
// Each sits beside a RigidBody and a ProjectileScript.
#pragma once

#include "engine/scene/game_object.h"

namespace action {

class HomingMissile : public engine::Component {
 public:
  float MissileSpeed = 2;
  float MissileTorque = 0.4f;  // Degrees a step.
  float MissileLife = 10;

 protected:
  engine::Ref<engine::GameObject> target;

 private:
  void Start() override;
  void UpdateRigidBody();

  // Asked at the start, and in every step while there is none.
  virtual engine::GameObject* FindTarget() const = 0;
  // From then on it flies straight and does not age.
  virtual bool GivesUp() const { return false; }

  double startTime = 0;
};

// Chases the nearest enemy or mine.
class PlayerGuidedMissileScript : public HomingMissile {
 public:
  float MissileTargetRangeRadius = 20;

 private:
  engine::GameObject* FindTarget() const override;
};

// Chases the ship.
class FoeMissileScript : public HomingMissile {
  engine::GameObject* FindTarget() const override;
  bool GivesUp() const override;
};

}  // namespace action
