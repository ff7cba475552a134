/*
 * Passes each kind of feedback to the platform through Trigger, which does nothing while
 * HapticDevice is false. InitializeHapticSupport has to run first to set that flag.
 */
#include "core/audio/haptic_controller.h"

#include "engine/base/log.h"
#include "engine/base/shutdown.h"
#include "platform/device/haptic_feedback.h"

namespace core {
namespace {

using platform::HapticKind;

// Clears the flag at shutdown, so that later calls no longer reach the platform's haptics.
const engine::OnShutdown forgetDevice([] { HapticController::HapticDevice = false; });

void Trigger(HapticKind kind) {
  if (HapticController::HapticDevice) platform::Haptics().Trigger(kind);
}

}  // namespace

// Only support is stored. The Enabled switch is read just for the log, so a later change to it
// needs no new call here.
void HapticController::InitializeHapticSupport() {
  HapticDevice = platform::Haptics().IsSupported();
  engine::Log("Haptic Supported: {}", HapticDevice ? "True" : "False");
  engine::Log("Haptic Enabled: {}", platform::Haptics().Enabled ? "True" : "False");
}

void HapticController::SelectionChange() { Trigger(HapticKind::SelectionChange); }
void HapticController::ImpactLight() { Trigger(HapticKind::ImpactLight); }
void HapticController::ImpactMedium() { Trigger(HapticKind::ImpactMedium); }
void HapticController::ImpactHeavy() { Trigger(HapticKind::ImpactHeavy); }
void HapticController::Success() { Trigger(HapticKind::Success); }
void HapticController::Warning() { Trigger(HapticKind::Warning); }
void HapticController::Failure() { Trigger(HapticKind::Failure); }

}  // namespace core
