// Shakes the mission's camera through its noise. Put it on the ship's container, above it or below it: the effects of
// SoundFxManager find it from there.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class VirtualCamera;
}

namespace core {

class CameraRigShaker : public engine::Component {
 public:
  float IdleAmplitude = 0.1f;
  float IdleFrequency = 1;
  float DefaultShakeAmplitude = 0.5f;
  float DefaultShakeFrequency = 10;
  engine::Ref<engine::VirtualCamera> Camera;

  // Takes the place of a shake under way. `duration` is game time, so a shake lasts longer in bullet time.
  void ShakeCamera(float duration) { ShakeCamera(duration, DefaultShakeAmplitude, DefaultShakeFrequency); }
  void ShakeCamera(float duration, float amplitude, float frequency);

 private:
  void Start() override { CameraReset(); }

  void CameraReset() { SetNoise(IdleAmplitude, IdleFrequency); }
  void SetNoise(float amplitude, float frequency);
};

}  // namespace core
