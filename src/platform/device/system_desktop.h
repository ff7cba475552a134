// The real desktop: the browser, a game controller's motors and the screen saver through SDL, notifications through
// libnotify. What the machine lacks is skipped.
#pragma once

#include <SDL_joystick.h>

#include <optional>

#include "platform/device/desktop.h"

namespace platform {

class SystemDesktop final : public Desktop {
 public:
  ~SystemDesktop() override;

  bool OpenUrl(const std::string& url) override;
  void Show(const Notification& notification, const NotificationChannel& channel) override;
  bool CanRumble() override;
  void Play(const Rumble& rumble) override;
  bool ScreenMaySleep() const override;
  void SetScreenMaySleep(bool maySleep) override;

 private:
  // Looked for on first use.
  SDL_Joystick* Controller();

  std::optional<SDL_Joystick*> _controller;
};

}  // namespace platform
