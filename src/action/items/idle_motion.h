// The hovering and spinning that keep a stage alive. They move only what is seen, never a collider.
#pragma once

#include "engine/scene/game_object.h"

namespace action {

class LevitationScript : public engine::Component {
 public:
  explicit LevitationScript(engine::GameObject& objectToLevitate) : ObjectToLevitate(objectToLevitate) {}

  engine::Ref<engine::GameObject> ObjectToLevitate;
  float Amplitude = 0.05f;
  float Speed = 2;

 private:
  void Awake() override;
  void Update() override;

  engine::Vec3 _origPos{};
  float _startAnimOffset = 0;
};

// Spins about the chosen axes, from a random angle.
class RandomRotateScript : public engine::Component {
 public:
  // `axes` has a 1 for each axis to turn about.
  explicit RandomRotateScript(engine::GameObject& spun, float speed = 2, engine::Vec3 axes = engine::Up)
      : skin(spun), Axes(axes), RotationSpeed(speed) {}

  engine::Ref<engine::GameObject> skin;
  engine::Vec3 Axes;
  float RotationSpeed;  // Quarter turns a second.
  bool RotationDisabled = false;
  bool UnscaledDeltaTime = false;

 private:
  void Start() override;
  void Update() override;

  void Turn(engine::Vec3 degrees) const;
};

}  // namespace action
