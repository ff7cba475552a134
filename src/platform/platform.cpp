/*
 * Builds the services of one run and hands out references to them through free functions. A
 * Platform owns one Services object, and `running` points at it from the end of its construction
 * until the Platform's destructor begins; outside that span the functions throw logic_error. A
 * service therefore cannot use them while it is being built or destroyed, and gets what it needs
 * as an argument.
 */
#include "platform/platform.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/analytics/analytics_log.h"
#include "platform/backend/backend_connection.h"
#include "platform/device/haptic_feedback.h"
#include "platform/device/link_opener.h"
#include "platform/device/notification_center.h"
#include "platform/device/recording_desktop.h"
#include "platform/device/system_desktop.h"
#include "platform/launch/console_log.h"
#include "platform/launch/settings.h"
#include "platform/net/web_client.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The game's folder below an XDG base folder; empty when the user has no home.
fs::path UserFolder(const char* variable, const char* belowHome) {
  // Only an absolute path counts; a relative or empty value falls through to HOME. With
  // HOME=/home/me and ".config" the result is /home/me/.config/starhand.
  if (const char* base = std::getenv(variable); base && *base == '/') return fs::path(base) / "starhand";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / belowHome / "starhand";
  return {};
}

fs::path DataPath(const Options& options) {
  fs::path path = options.DataFolder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : options.DataFolder;
  // Having no folder is fatal here, whereas SettingsPath may give an empty path, which Load treats
  // as a missing file.
  if (path.empty()) throw std::runtime_error("HOME is not set; name a data folder with --data");
  return path;
}

fs::path SettingsPath(const Options& options) {
  if (!options.SettingsFile.empty()) return options.SettingsFile;
  const fs::path folder = UserFolder("XDG_CONFIG_HOME", ".config");
  return folder.empty() ? folder : folder / "settings.json";
}

std::unique_ptr<Desktop> MakeDesktop(const Options& options) {
  if (options.Unattended) return std::make_unique<RecordingDesktop>();
  return std::make_unique<SystemDesktop>();
}

Platform::Services* running = nullptr;

Platform::Services& Running() {
  if (!running) throw std::logic_error("no Platform is running");
  return *running;
}

}  // namespace

// Members are built in the order of declaration and destroyed in reverse. Log comes first so that
// it catches what the others report, down to DataFolder's thread finishing its drafts on the way
// out. Settings, Data, Machine and Web stand above the members that are built from them.
struct Platform::Services {
  explicit Services(const Options& options)
      : Log(options.LogErrorsOnly),
        Settings(AppSettings::Load(SettingsPath(options), options.Server)),
        Data(DataPath(options)),
        Machine(MakeDesktop(options)) {}

  ConsoleLog Log;
  AppSettings Settings;
  DataFolder Data;
  std::unique_ptr<Desktop> Machine;
  PreferenceStore Preferences{Data};
  AnalyticsLog Analytics{Data};
  LinkOpener Links{*Machine, Settings};
  HapticFeedback Haptics{*Machine};
  NotificationCenter Notifications{*Machine};
  WebClient Web;
  BackendConnection Backend{Settings, Data.Path(), Web};
};

Platform::Platform(const Options& options) {
  if (running) throw std::logic_error("a Platform is running already");
  _services = std::make_unique<Services>(options);
  // Set last: if a service throws, no pointer to a half-built object is left behind.
  running = _services.get();
}

Platform::~Platform() { running = nullptr; }

const AppSettings& Settings() { return Running().Settings; }
DataFolder& Data() { return Running().Data; }
PreferenceStore& Preferences() { return Running().Preferences; }
AnalyticsLog& Analytics() { return Running().Analytics; }
LinkOpener& Links() { return Running().Links; }
HapticFeedback& Haptics() { return Running().Haptics; }
NotificationCenter& Notifications() { return Running().Notifications; }
BackendConnection& Backend() { return Running().Backend; }
WebClient& Web() { return Running().Web; }
Desktop& CurrentDesktop() { return *Running().Machine; }
// Throws std::bad_cast unless the run was started with Unattended.
RecordingDesktop& Recorded() { return dynamic_cast<RecordingDesktop&>(CurrentDesktop()); }

}  // namespace platform
