// The arcade's wall. It follows the ship up the lane, the faster the farther the ship has come, and destroys whatever
// it sweeps.
#pragma once

#include "core/tuning/constants.h"
#include "engine/scene/game_object.h"

namespace action {

class DeathWallScript : public engine::Component {
 public:
  // A stopped wall is harmless.
  void StopMovement();
  // First falls back to its starting distance, if the ship at that z is nearer than that.
  void ResumeMovement(float playerPosZ);

 private:
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SetMoving(bool moving);
  engine::Vec3 CalculatePosition(float shipZ) const;
  float CalculateSpeed(float shipZ) const;
  void CheckWallAlert() const;

  float _initialSpeed = core::Constants::DEATHWALL_INITIAL_SPEED;
  float _initialDistance = core::Constants::DEATHWALL_INITIAL_DISTANCE;
  float _maxSpeed = core::Constants::DEATHWALL_MAX_SPEED;
  float _length = core::Constants::ARCADE_LEVEL_LENGTH;
  bool _moving = true;
};

void DeathWallPrefab(engine::GameObject& object);

}  // namespace action
