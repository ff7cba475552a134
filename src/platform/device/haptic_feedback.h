// Touch feedback of seven kinds. Triggering is always allowed: it does nothing on a device without a motor, or while
// the switch is off. The switch is on at every launch.
#pragma once

#include "platform/device/desktop.h"

namespace platform {

enum class HapticKind { SelectionChange, ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Failure };

Rumble RumbleOf(HapticKind kind);

class HapticFeedback {
 public:
  explicit HapticFeedback(Desktop& desktop) : _desktop(desktop) {}

  bool IsSupported() const { return _desktop.CanRumble(); }
  void Trigger(HapticKind kind);

  bool Enabled = true;

 private:
  Desktop& _desktop;
};

// The haptics of the running game.
HapticFeedback& Haptics();

}  // namespace platform
