// Keeps the device's notifications in step with the game: scheduled from the record on every trip to the background,
// cancelled on every return. It sits on the hub and needs no caller.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace online {

class NotificationsController : public engine::Component {
 public:
  static constexpr const char* BoxChannelId = "box";
  static constexpr const char* EnergyChannelId = "energy";
  static constexpr const char* GameReminderChannelId = "gameReminder";

 private:
  void Start() override { RegisterForNotifications(); }
  void OnApplicationPause(bool paused) override {
    if (paused) {
      ExitApplication();
    } else {
      EnterApplication();
    }
  }

  static void RegisterForNotifications();
  static void ExitApplication();
  static void EnterApplication() { CancelAllLocalNotifications(); }
  static void CancelAllLocalNotifications();

  static void ScheduleLootBoxNotification();
  static void ScheduleEnergyNotification();
  static void ScheduleGameReminders();
  static void GameReminderNotification(int textNumber, int delay);
  static void ScheduleNotification(engine::DateTime fireTime, std::string_view titleKey, std::string_view textKey,
                                   const char* channelId);
};

}  // namespace online
