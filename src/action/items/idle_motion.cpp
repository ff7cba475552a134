/*
 * Hovers one part of an object on a sine wave and spins a part by small local turns, both from
 * random starts so that neighbours do not move in step.
 */
#include "action/items/idle_motion.h"

#include "engine/base/random.h"

namespace action {

using namespace engine;

void LevitationScript::Awake() {
  _origPos = ObjectToLevitate->LocalPosition();
  // Overrides the height that the part was given; its x and z are kept.
  _origPos.y = Random::Range(0.2f, 0.4f);
  _startAnimOffset = Random::Range(0.f, 100.f);
}

void LevitationScript::Update() {
  const float phase = Speed * static_cast<float>(Time::Now()) + _startAnimOffset;
  ObjectToLevitate->SetLocalPosition(_origPos + Up * (Amplitude * std::sin(phase)));
}

void RandomRotateScript::Start() {
  if (!RotationDisabled) Turn({Random::Range(0, 360), Random::Range(0, 360), Random::Range(0, 360)});
}

void RandomRotateScript::Update() {
  // A RotationSpeed of 2 makes 180 degrees a second about each axis set to 1.
  if (!RotationDisabled) Turn(Vec3(90 * RotationSpeed * Time::Delta(UnscaledDeltaTime ? Clock::Real : Clock::Game)));
}

void RandomRotateScript::Turn(Vec3 degrees) const {
  degrees *= Axes;
  // Normalizing keeps the rounding errors of countless small turns from piling up.
  skin->SetLocalRotation(glm::normalize(skin->LocalRotation() * Euler(degrees.x, degrees.y, degrees.z)));
}

}  // namespace action
