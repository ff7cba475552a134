/*
 * Start turns attribution on first and sends the single event later, on the real clock rather than
 * the game's.
 */
#include "online/analytics/apps_flyer_object.h"

#include "online/analytics/analytics_controller.h"
#include "platform/storage/preference_store.h"

namespace online {
namespace {

constexpr float ReportDelay = 2;
constexpr auto FirstStartPreference = "FirstStart";

}  // namespace

void AppsFlyerObject::Start() {
  AnalyticsController::StartAttribution();
  Invoke(ReportDelay, AppLaunchAppsFlyer, engine::Clock::Real);
}

void AppsFlyerObject::AppLaunchAppsFlyer() {
  const bool firstStart = platform::Preferences().GetString(FirstStartPreference, "true") == "true";
  // A missing value reads as "true", so the first run reports app_install and stores "false";
  // later runs then report app_launch.
  if (firstStart) platform::Preferences().SetString(FirstStartPreference, "false");
  AnalyticsController::AppsFlyerTrackEvent(firstStart ? "app_install" : "app_launch");
}

}  // namespace online
