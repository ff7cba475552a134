/*
 * Plans the notifications that should appear while the player is away. Going to the background
 * first clears the old plan, then schedules anew for the loot box in progress, the ships' energy
 * and a fixed series of reminders. All three end in ScheduleNotification, which turns text keys
 * into text and hands the result to the platform. The channels they name are registered once, at
 * Start.
 */
#include "online/notifications/notifications_controller.h"

#include <algorithm>

#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "platform/device/device.h"
#include "platform/device/notification_center.h"

namespace online {
namespace {

using engine::Time;

// A full tank is not worth an interruption any sooner.
constexpr std::chrono::seconds EarliestEnergyNotice{7200};
// Counted in ReminderUnit from the moment the game is left, not from one reminder to the next.
constexpr int ReminderDelays[] = {1, 4, 7, 14, 30, 60};
// Minutes in a development build, so that reminders can be tried out.
constexpr std::chrono::minutes ReminderUnit =
    platform::IsDevelopmentBuild ? std::chrono::minutes(1) : std::chrono::days(1);

}  // namespace

void NotificationsController::RegisterForNotifications() {
  constexpr auto High = platform::NotificationImportance::High;
  platform::NotificationCenter& center = platform::Notifications();
  center.RegisterChannel({BoxChannelId, "Box Channel", High, "Notifications about box countdowns"});
  center.RegisterChannel({EnergyChannelId, "Energy Channel", High, "Notifications about energy recharge."});
  center.RegisterChannel({GameReminderChannelId, "Game Reminder Channel", High, "Notifications about game reminders."});
}

void NotificationsController::ExitApplication() {
  // Comes before the early return, so that a player who has switched notifications off also loses
  // those already planned, and a second pause does not plan them twice.
  CancelAllLocalNotifications();
  // There may be no record at this moment, and the schedulers below read core::Record() without
  // asking.
  const core::Progress* record = core::Status().currentProgress();
  if (!record || record->NotificationsDisabled) return;
  ScheduleLootBoxNotification();
  ScheduleEnergyNotification();
  ScheduleGameReminders();
}

void NotificationsController::CancelAllLocalNotifications() { platform::Notifications().CancelAll(); }

void NotificationsController::ScheduleLootBoxNotification() {
  const auto box = core::Record().LootBoxInProgress();
  if (!box) return;
  ScheduleNotification(Time::UtcNow() + engine::FromSeconds(box->TimeRemain()), "NotificationBoxIsReadyTitle",
                       "NotificationBoxIsReady", BoxChannelId);
}

// One notice covers all ships, timed by the slowest to fill. With 1800 and 5400 seconds left the
// longest is 5400, which is raised to 7200; 9000 would stay as it is. If every ship is full, the
// longest is 0 and nothing is planned.
void NotificationsController::ScheduleEnergyNotification() {
  std::chrono::seconds longest{0};
  for (const auto& ship : core::Record().AllShips) {
    longest = std::max(longest, std::chrono::seconds(static_cast<std::int64_t>(ship->Energy->RemainTimeFullSeconds())));
  }
  if (longest.count() == 0) return;
  ScheduleNotification(Time::UtcNow() + std::max(longest, EarliestEnergyNotice), "NotificationEnergyIsFullTitle",
                       "NotificationEnergyIsFull", EnergyChannelId);
}

// The text number is the place in the list, not the day: the delay 14 comes fourth and uses
// NotificationGameReminderDay4. Another delay therefore needs another text, and one put in the
// middle shifts the texts after it.
void NotificationsController::ScheduleGameReminders() {
  int textNumber = 0;
  for (const int delay : ReminderDelays) GameReminderNotification(++textNumber, delay);
}

void NotificationsController::GameReminderNotification(int textNumber, int delay) {
  ScheduleNotification(Time::UtcNow() + delay * ReminderUnit, "NotificationGameReminderTitle",
                       "NotificationGameReminderDay" + std::to_string(textNumber), GameReminderChannelId);
}

void NotificationsController::ScheduleNotification(engine::DateTime fireTime, std::string_view titleKey,
                                                   std::string_view textKey, const char* channelId) {
  // The keys are translated now, at scheduling, so the notification keeps the wording of this
  // moment.
  platform::Notifications().Schedule(
      {channelId, core::Tr(titleKey), core::Tr(textKey), fireTime, "icon_egg_small", "icon_pigeon_big"});
}

}  // namespace online
