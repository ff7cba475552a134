// Starts the attribution service, on the hub, and reports the install or, from the second start on, the launch.
#pragma once

#include "engine/scene/component.h"

namespace online {

class AppsFlyerObject : public engine::Component {
 private:
  void Start() override;
  static void AppLaunchAppsFlyer();
};

}  // namespace online
