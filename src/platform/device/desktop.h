// Everything the game does to the machine outside its own window. Game code goes through Links(), Notifications(),
// Haptics() and device.h, which hold the rules; this is the part that a port or a test replaces.
#pragma once

#include <string>

namespace platform {

struct Notification;
struct NotificationChannel;

struct Rumble {
  float Low = 0;  // Strengths of the heavy and the light motor, 0 to 1.
  float High = 0;
  int Milliseconds = 0;

  bool operator==(const Rumble&) const = default;
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual bool OpenUrl(const std::string& url) = 0;
  virtual void Show(const Notification& notification, const NotificationChannel& channel) = 0;
  virtual bool CanRumble() = 0;
  virtual void Play(const Rumble& rumble) = 0;
  virtual bool ScreenMaySleep() const = 0;
  virtual void SetScreenMaySleep(bool maySleep) = 0;
};

// The desktop of the running game.
Desktop& CurrentDesktop();

}  // namespace platform
