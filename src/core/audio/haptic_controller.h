// Haptic feedback by kind. Every call is safe on a device without haptics, and silent while the player's switch is off.
#pragma once

namespace core {

class HapticController {
 public:
  // Whether the device has haptics; false until the hub has started.
  static inline bool HapticDevice = false;

  static void InitializeHapticSupport();

  static void SelectionChange();
  static void ImpactLight();
  static void ImpactMedium();
  static void ImpactHeavy();
  static void Success();
  static void Warning();
  static void Failure();
};

}  // namespace core
