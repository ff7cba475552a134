#include "core/audio/camera_rig_shaker.h"

namespace core {

void CameraRigShaker::ShakeCamera(float duration, float amplitude, float frequency) {
  CancelInvoke();
  SetNoise(amplitude, frequency);
  Invoke(duration, [this] { CameraReset(); });
}

void CameraRigShaker::SetNoise([[maybe_unused]] float amplitude, [[maybe_unused]] float frequency) {
  // WIRE(VirtualCamera): set the noise gains of the rig's camera.
}

}  // namespace core
