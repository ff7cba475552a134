// Everything the game reports about play. This facade owns the names of the events, their parameters and which of the
// four services gets them. Sending never fails towards the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/analytics/analytics_log.h"

namespace core {
struct MissionStatusModel;
}

namespace online {

class AnalyticsController {
 public:
  // As {{"accumulated", count}, {"lv", "7"}}.
  using Parameters = platform::AnalyticsParameters;

  // The home screen has made the promotion module.
  static inline bool VCPPrefabLoaded = false;

  // Made on first use and kept for the life of the installation.
  static std::string GetFirebaseUserId();
  static std::string GetPlatform() { return "android"; }

  // To the engine's analytics.
  static void SendCustomEvent(const std::string& name, const Parameters& parameters = {});
  // Adds to a lifetime counter of the record, marks the record for saving and reports the total as "accumulated".
  static void CountAndSend(const std::string& name, std::int64_t& counter, std::int64_t amount = 1);
  // To the engine's and the app's analytics.
  static void SendSimpleCustomEventToBothServices(const std::string& name);
  // To the attribution service, whose values are texts.
  static void AppsFlyerTrackEvent(const std::string& name, const Parameters& parameters = {});
  // Tells the attribution service who is reporting.
  static void StartAttribution();

  static void AppLaunchFirebase();
  // No value clears the property.
  static void UpdateFirebaseProperty(const std::string& name, std::optional<std::int64_t> value);
  static void UpdateFirebaseProperties();

  static void GdprAsk();
  static void GdprCheck();
  static void GdprOk();
  static void FirstInteraction();
  static void TutorialStartVelno();
  static void TutorialCompleteVelno();
  static void FirstTutorialSkip();

  static void StartMission(int missionId);
  // `goalNumber` counts from 1.
  static void GoalAccomplished(int goalNumber, int missionId, const core::MissionStatusModel& status);
  // The mission's last open goal was met.
  static void MissionCompleted(int missionId, const core::MissionStatusModel& status);
  static void SkirmishStartFirebase();
  static void SkirmishCompleteFirebase();

  static void ArcadeGo();
  static void ArcadeLogin();
  static void ArcadePlay();
  static void ArcadeStartFirebase();
  static void ArcadeCompleteFirebase();

  static void ShopOpenFirebase();
  // `source` is "Main Menu" or "Settings Menu".
  static void MoreGameOpen(const std::string& source);
  static void SocialFacebook();
  static void SocialTwitter();
  static void SocialYoutube();

  // Has each of the promotion module's callbacks report itself. Later calls do nothing.
  static void RegisterVCPDelegates();
};

}  // namespace online
