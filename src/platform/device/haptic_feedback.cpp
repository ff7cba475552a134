/*
 * Looks up the rumble for a kind of feedback and plays it if the switch is on and the desktop has
 * a motor.
 */
#include "platform/device/haptic_feedback.h"

#include <array>

namespace platform {

Rumble RumbleOf(HapticKind kind) {
  static constexpr std::array<Rumble, 7> Rumbles = {{
      {0.0f, 0.25f, 20},  // SelectionChange
      {0.1f, 0.4f, 40},   // ImpactLight
      {0.5f, 0.5f, 70},   // ImpactMedium
      {1.0f, 0.7f, 140},  // ImpactHeavy
      {0.2f, 0.8f, 110},  // Success
      {0.6f, 0.2f, 160},  // Warning
      {0.9f, 0.1f, 260},  // Failure
  }};
  // The kind's value is the index, so the rows must keep the order of HapticKind.
  return Rumbles.at(static_cast<size_t>(kind));
}

void HapticFeedback::Trigger(HapticKind kind) {
  if (Enabled && IsSupported()) _desktop.Play(RumbleOf(kind));
}

}  // namespace platform
