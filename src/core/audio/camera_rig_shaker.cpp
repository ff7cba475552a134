/*
 * Raises the camera's noise for a while, then returns it to the idle values.
 */
#include "core/audio/camera_rig_shaker.h"

#include "engine/render/camera.h"

namespace core {

void CameraRigShaker::ShakeCamera(float duration, float amplitude, float frequency) {
  // Without this, the reset of an earlier shake would cut the new one short.
  CancelInvoke();
  SetNoise(amplitude, frequency);
  Invoke(duration, [this] { CameraReset(); });
}

void CameraRigShaker::SetNoise(float amplitude, float frequency) {
  Camera->NoiseAmplitude = amplitude;
  Camera->NoiseFrequency = frequency;
}

}  // namespace core
