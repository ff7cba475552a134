// Notifications that wait for their time on the wall clock. They show only while the game runs in the background.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace platform {

class Desktop;

enum class NotificationImportance { Low, High };

struct NotificationChannel {
  std::string Id;
  std::string Name;
  NotificationImportance Importance = NotificationImportance::High;
  std::string Description;
};

struct Notification {
  std::string ChannelId;
  std::string Title;
  std::string Text;
  engine::DateTime FireTime;
  // Names in assets/pictures/notifications. The desktop shows the large one.
  std::string SmallIcon;
  std::string LargeIcon;
};

class NotificationCenter {
 public:
  explicit NotificationCenter(Desktop& desktop) : _desktop(desktop) {}

  void RegisterChannel(const NotificationChannel& channel) { _channels[channel.Id] = channel; }
  // Its channel must have been registered by the time it is due.
  void Schedule(Notification notification) { _pending.push_back(std::move(notification)); }
  void CancelAll() { _pending.clear(); }
  // In the order they were scheduled.
  const std::vector<Notification>& Pending() const { return _pending; }

  // The program's loop calls this now and then while the game is in the background.
  void ShowDue();

 private:
  Desktop& _desktop;
  std::map<std::string, NotificationChannel> _channels;
  std::vector<Notification> _pending;
};

// The notifications of the running game.
NotificationCenter& Notifications();

}  // namespace platform
