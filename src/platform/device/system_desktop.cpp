/*
 * Carries out the game's requests to the desktop through SDL, and through libnotify for
 * notifications. What a machine may lack is looked for only when it is needed: the notification
 * library at the first notification, the link program at each link, a controller at the first
 * question about rumble. When one is missing, the request has no effect, and the game runs on.
 */
#include "platform/device/system_desktop.h"

#include <SDL.h>
#include <libnotify/notify.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/shared_library.h"
#include "platform/device/notification_center.h"

namespace platform {
namespace {

// Loaded at run time, so the game also starts on a system without libnotify.
struct NotifyLibrary : engine::SharedLibrary {
  NotifyLibrary() : SharedLibrary("libnotify.so.4") {}
  LIBRARY_FUNCTION(notify_init);
  LIBRARY_FUNCTION(notify_notification_new);
  LIBRARY_FUNCTION(notify_notification_set_urgency);
  LIBRARY_FUNCTION(notify_notification_show);
  LIBRARY_FUNCTION(g_object_unref);
};

// SDL hands a link to this program and reports success once it has started looking for it, found or not; without
// it nothing can open a page.
constexpr std::string_view LinkProgram = "xdg-open";

bool OnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  for (std::string_view rest = path ? path : ""; !rest.empty();) {
    // "/usr/bin:/bin" gives "/usr/bin" and leaves "/bin". The last folder has no colon after it
    // and leaves nothing, which ends the loop.
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    // By convention an empty entry means the current folder, which is not searched here.
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

// The fraction is cut off: 0.25 gives 16383. Strengths must lie between 0 and 1, or the result
// does not fit.
Uint16 MotorSpeed(float strength) { return static_cast<Uint16>(strength * SDL_MAX_UINT16); }

// The controller returned stays open, since rumbling needs the handle; those without motors are
// closed again.
SDL_Joystick* FindControllerWithMotors() {
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return nullptr;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    SDL_Joystick* controller = SDL_JoystickOpen(index);
    if (!controller) continue;
    if (SDL_JoystickHasRumble(controller)) return controller;
    SDL_JoystickClose(controller);
  }
  return nullptr;
}

}  // namespace

SystemDesktop::~SystemDesktop() {
  // Set after any search, even one that found nothing, because the search starts the subsystem
  // before it looks.
  if (_controller) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);  // Also stops the motors.
}

bool SystemDesktop::OpenUrl(const std::string& url) {
  if (!OnPath(LinkProgram)) {
    engine::LogWarning("Cannot open {}: this desktop has no {}", url, LinkProgram);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  engine::LogWarning("Cannot open {}: {}", url, SDL_GetError());
  return false;
}

void SystemDesktop::Show(const Notification& notification, const NotificationChannel& channel) {
  const auto* notify = engine::LoadLibrary<NotifyLibrary>();
  if (!notify || !notify->notify_init("Starhand")) return;

  const auto icon = engine::AssetPath("pictures/notifications/" + notification.LargeIcon + ".svg");
  NotifyNotification* bubble =
      notify->notify_notification_new(notification.Title.c_str(), notification.Text.c_str(), icon.c_str());
  const bool important = channel.Importance == NotificationImportance::High;
  // High importance maps to normal urgency, not critical, which many desktops keep on screen until
  // it is dismissed.
  notify->notify_notification_set_urgency(bubble, important ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW);
  if (!notify->notify_notification_show(bubble, nullptr)) engine::Log("This desktop shows no notifications");
  (notify->g_object_unref)(bubble);
}

SDL_Joystick* SystemDesktop::Controller() {
  // A search that finds nothing is remembered too, so it is not repeated, and a controller plugged
  // in later goes unnoticed.
  if (!_controller) _controller = FindControllerWithMotors();
  return *_controller;
}

bool SystemDesktop::CanRumble() { return Controller() != nullptr; }

void SystemDesktop::Play(const Rumble& rumble) {
  // Returns at once; SDL stops the motors when the time is up, and a new rumble replaces one still
  // playing.
  SDL_JoystickRumble(Controller(), MotorSpeed(rumble.Low), MotorSpeed(rumble.High),
                     static_cast<Uint32>(rumble.Milliseconds));
}

bool SystemDesktop::ScreenMaySleep() const { return SDL_IsScreenSaverEnabled(); }

void SystemDesktop::SetScreenMaySleep(bool maySleep) { (maySleep ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)(); }

}  // namespace platform
