// The desktop of an unattended run: it keeps what it is asked to do for a test to look at, and disturbs nobody.
#pragma once

#include <string>
#include <vector>

#include "platform/device/desktop.h"
#include "platform/device/notification_center.h"

namespace platform {

class RecordingDesktop final : public Desktop {
 public:
  bool OpenUrl(const std::string& url) override {
    OpenedUrls.push_back(url);
    return OpensLinks;
  }
  void Show(const Notification& notification, const NotificationChannel&) override { Shown.push_back(notification); }
  bool CanRumble() override { return true; }
  void Play(const Rumble& rumble) override { Rumbles.push_back(rumble); }
  bool ScreenMaySleep() const override { return _screenMaySleep; }
  void SetScreenMaySleep(bool maySleep) override { _screenMaySleep = maySleep; }

  std::vector<std::string> OpenedUrls;
  bool OpensLinks = true;  // false plays a desktop with nothing to show a page
  std::vector<Notification> Shown;
  std::vector<Rumble> Rumbles;  // Compare with RumbleOf(kind).

 private:
  bool _screenMaySleep = true;
};

// What the running game has recorded. It must have been started with Options::Unattended.
RecordingDesktop& Recorded();

}  // namespace platform
