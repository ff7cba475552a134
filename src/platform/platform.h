// The outside services of one run. The program makes one before the engine and ends it after the engine.
//
// Game code does not need this header. Each service's own header declares the function that reaches it:
//
//   launch/settings.h             Settings()         net/web_client.h              Web()
//   storage/data_folder.h         Data()             device/link_opener.h          Links()
//   storage/preference_store.h    Preferences()      device/haptic_feedback.h      Haptics()
//   analytics/analytics_log.h     Analytics()        device/notification_center.h  Notifications()
//   backend/backend_connection.h  Backend(); beside it cloud saves, remote settings and the identity providers
//   device/device.h               version, device id, language, network, screen sleep
//   device/recording_desktop.h    Recorded(), for tests
#pragma once

#include <memory>

#include "platform/launch/options.h"

namespace platform {

class Platform {
 public:
  struct Services;

  // Throws std::runtime_error with one line for the user when the settings or the data folder will not do.
  explicit Platform(const Options& options);
  ~Platform();

 private:
  std::unique_ptr<Services> _services;
};

}  // namespace platform
