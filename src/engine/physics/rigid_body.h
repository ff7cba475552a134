// Moves its object by a velocity in every physics step, and has it drawn smoothly between the steps.
#pragma once

#include "engine/scene/game_object.h"

namespace engine {

class RigidBody : public Component {
 public:
  Vec3 Velocity;

 private:
  void FixedUpdate() override {
    _lastStep = Velocity * Time::FixedDelta();
    if (_lastStep != Vec3(0)) Object().SetPosition(Object().Position() + _lastStep);
  }

  void Update() override { Object().DrawOffset = _lastStep * (Time::StepFraction() - 1); }

  Vec3 _lastStep;
};

}  // namespace engine
