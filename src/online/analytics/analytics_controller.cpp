/*
 * Turns game events into records for platform::Analytics, each marked with the channel it is meant
 * for: engine, app, social or attribution. The named methods fix the spelling of an event and
 * choose its channels, and the small helpers at the top do the sending. Most methods keep no
 * state; the exceptions are the user id, which is stored in the preferences, the counters that
 * CountAndSend raises, and the flag that lets the cross-promotion handlers be registered only
 * once.
 */
#include "online/analytics/analytics_controller.h"

#include <fmt/format.h>

#include <utility>

#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "engine/base/shutdown.h"
#include "platform/device/device.h"
#include "platform/launch/settings.h"
#include "platform/storage/preference_store.h"
#include "xpromo/module/velno_cross_promo.h"

namespace online {
namespace {

using Parameters = AnalyticsController::Parameters;

// The id is stored under this key, so renaming it would give every existing player a new id.
constexpr auto UserIdPreference = "_firebaseUserId";
// The suffixes of the user properties of the owned ships, in order.
constexpr std::string_view ShipLetters = "abcd";

bool registeredVCPDelegates = false;
// Clears both flags at shutdown, so that a later start in the same process registers the handlers
// again.
const engine::OnShutdown forget([] { registeredVCPDelegates = AnalyticsController::VCPPrefabLoaded = false; });

void ToApp(const std::string& name, const Parameters& parameters = {}) {
  platform::Analytics().Record({"app", name, parameters});
}

void ToSocial(const std::string& name) { platform::Analytics().Record({"social", name, {}}); }

// The app's analytics takes no spaces or brackets in a name, so many events have two.
void ToBoth(const std::string& engineName, const std::string& appName) {
  AnalyticsController::SendCustomEvent(engineName);
  ToApp(appName);
}

// Shared by GoalAccomplished and MissionCompleted, so that both report effort under the same three
// keys.
Parameters EffortSpentOn(const core::MissionStatusModel& status) {
  return {{"Attempts", status.Attempts}, {"Ads", status.Ads}, {"UsedDiamonds", status.UsedDiamonds}};
}

}  // namespace

std::string AnalyticsController::GetFirebaseUserId() {
  std::string id = platform::Preferences().GetString(UserIdPreference);
  // An empty string counts as no id yet. The first call makes one and stores it, and later calls
  // return the stored one, so all channels name the player alike.
  if (id.empty()) {
    id = platform::NewGuid();
    platform::Preferences().SetString(UserIdPreference, id);
  }
  return id;
}

void AnalyticsController::SendCustomEvent(const std::string& name, const Parameters& parameters) {
  platform::Analytics().Record({"engine", name, parameters});
}

// Raises the caller's own counter and saves before sending. The event carries the new total, not
// the amount: a counter of 40 raised by 5 sends 45. The counter has to belong to the saved
// progress for the total to last.
void AnalyticsController::CountAndSend(const std::string& name, std::int64_t& counter, std::int64_t amount) {
  counter += amount;
  core::Persist();
  SendCustomEvent(name, {{"accumulated", counter}});
}

void AnalyticsController::SendSimpleCustomEventToBothServices(const std::string& name) { ToBoth(name, name); }

void AnalyticsController::AppsFlyerTrackEvent(const std::string& name, const Parameters& parameters) {
  platform::Analytics().Record({"attribution", name, parameters});
}

// The key is a secret, so the log only learns whether there is one.
void AnalyticsController::StartAttribution() {
  AppsFlyerTrackEvent("start", {{"customer_user_id", GetFirebaseUserId()},
                                {"has_developer_key", !platform::Settings().AttributionKey.empty()}});
}

void AnalyticsController::AppLaunchFirebase() {
  // The user id goes first, so that it is already known when the launch event arrives.
  ToApp("set_user_id", {{"user_id", GetFirebaseUserId()}});
  ToApp("app_launch", {{"app_version", std::string(platform::AppVersion())}, {"platform", GetPlatform()}});
}

void AnalyticsController::UpdateFirebaseProperty(const std::string& name, std::optional<std::int64_t> value) {
  // Without a value an empty AnalyticsValue is sent instead of "0", which keeps a ship that is not
  // owned apart from one with no energy. Present values go out as text.
  ToApp("set_user_property", {{name, value ? std::to_string(*value) : platform::AnalyticsValue()}});
}

void AnalyticsController::UpdateFirebaseProperties() {
  const core::Progress& progress = core::Record();
  UpdateFirebaseProperty("current_gold", progress.TotalGoldAmount);
  UpdateFirebaseProperty("current_diamonds", progress.totalDiamondAmount);
  // Runs over the letters, not the ships, so that all four pairs of properties are sent each time.
  // With two ships, a and b get numbers while c and d are sent without a value. A fifth ship would
  // need another letter.
  for (size_t i = 0; i < ShipLetters.size(); ++i) {
    std::optional<std::int64_t> energy;
    std::optional<std::int64_t> level;
    if (i < progress.AllShips.size()) {
      energy = progress.AllShips[i]->Energy->CurrentEnergy();
      level = progress.AllShips[i]->Level;
    }
    UpdateFirebaseProperty(fmt::format("current_energy_{}", ShipLetters[i]), energy);
    UpdateFirebaseProperty(fmt::format("current_level_{}", ShipLetters[i]), level);
  }
}

void AnalyticsController::GdprAsk() { ToBoth("GDPR ASK", "GDPR_ASK"); }
void AnalyticsController::GdprCheck() { ToBoth("GDPR CHECK", "GDPR_CHECK"); }
void AnalyticsController::GdprOk() { ToBoth("GDPR OK", "GDPR_OK"); }
// The two names differ in more than spaces here, so neither can be derived from the other.
void AnalyticsController::FirstInteraction() { ToBoth("first_interaction", "FirstInteraction"); }
void AnalyticsController::FirstTutorialSkip() { SendSimpleCustomEventToBothServices("first-tutorial-skip"); }

void AnalyticsController::TutorialStartVelno() {
  SendSimpleCustomEventToBothServices("tutorial_start");
  AppsFlyerTrackEvent("tutorial_start");
}

// Reports to all four channels. Attribution gets two events, one under its af_ name with a success
// flag and one under the plain name.
void AnalyticsController::TutorialCompleteVelno() {
  SendSimpleCustomEventToBothServices("tutorial_complete");
  ToSocial("fb_mobile_tutorial_completion");
  AppsFlyerTrackEvent("af_tutorial_completion", {{"af_success", "true"}});
  AppsFlyerTrackEvent("tutorial_complete");
}

void AnalyticsController::StartMission(int missionId) {
  // Mission 7 becomes "Start Mission [7]" for the engine and "Start_Mission_7" for the app. The id
  // is part of the name, so each mission is an event of its own.
  ToBoth(fmt::format("Start Mission [{}]", missionId), fmt::format("Start_Mission_{}", missionId));
}

void AnalyticsController::GoalAccomplished(int goalNumber, int missionId, const core::MissionStatusModel& status) {
  // The effort goes only with the engine's event; the app gets the bare name with the goal and
  // mission numbers.
  SendCustomEvent(fmt::format("Goal {} [{}]", goalNumber, missionId), EffortSpentOn(status));
  ToApp(fmt::format("Goal_{}_{}", goalNumber, missionId));
}

void AnalyticsController::MissionCompleted(int missionId, const core::MissionStatusModel& status) {
  SendCustomEvent(fmt::format("Complete [{}]", missionId), EffortSpentOn(status));
}

void AnalyticsController::SkirmishStartFirebase() { ToApp("skirmish_start"); }
void AnalyticsController::SkirmishCompleteFirebase() { ToApp("skirmish_complete"); }

void AnalyticsController::ArcadeGo() { ToBoth("Arcade Go", "Arcade_Go"); }
void AnalyticsController::ArcadeLogin() { ToBoth("Arcade Login", "Arcade_Login"); }
void AnalyticsController::ArcadePlay() { ToBoth("Arcade Play", "Arcade_Play"); }
void AnalyticsController::ArcadeStartFirebase() { ToApp("arcade_start"); }
void AnalyticsController::ArcadeCompleteFirebase() { ToApp("arcade_complete"); }

void AnalyticsController::ShopOpenFirebase() { ToApp("shop_open"); }
void AnalyticsController::SocialFacebook() { ToApp("social_facebook"); }
void AnalyticsController::SocialTwitter() { ToApp("social_twitter"); }
void AnalyticsController::SocialYoutube() { ToApp("social_youtube"); }

void AnalyticsController::MoreGameOpen(const std::string& source) {
  ToApp("more_games_open", {{"navigation_source", source}});
}

void AnalyticsController::RegisterVCPDelegates() {
  // The exchange returns the old flag while setting it: the first call sees false and goes on, and
  // later ones return here. The promo instance has to exist by that first call, as it is
  // dereferenced below.
  if (std::exchange(registeredVCPDelegates, true)) return;
  // Takes whatever arguments a delegate passes and drops them, so one helper fits delegates of
  // different signatures. It keeps only the pointer to the name, which therefore has to be a
  // string literal or live as long.
  const auto event = [](const char* name) { return [name](const auto&...) { ToApp(name); }; };
  // For the clicks that tell which game was chosen; its bundle id is sent along as `game_id`.
  const auto eventWithGame = [](const char* name) {
    return [name](const std::string& bundleId) { ToApp(name, {{"game_id", bundleId}}); };
  };
  xpromo::VelnoCrossPromo& promo = *xpromo::VelnoCrossPromo::Instance;
  promo.crosspromo_interstitial_available.Call = event("crosspromo_interstitial_available");
  promo.crosspromo_interstitial_shown.Call = event("crosspromo_interstitial_shown");
  promo.crosspromo_interstitial_clicked.Call = event("crosspromo_interstitial_clicked");
  promo.crosspromo_interstitial_closed.Call = event("crosspromo_interstitial_closed");
  promo.crosspromo_single_requested.Call = event("crosspromo_single_requested");
  promo.crosspromo_single_shown.Call = event("crosspromo_single_shown");
  promo.crosspromo_single_clicked.Call = event("crosspromo_single_clicked");
  promo.crosspromo_single_closed.Call = event("crosspromo_single_closed");
  promo.crosspromo_drawer_requested.Call = event("crosspromo_drawer_requested");
  // The member has a capital S, but the event name is in lower case like the others.
  promo.crosspromo_drawer_Shown.Call = event("crosspromo_drawer_shown");
  promo.crosspromo_drawer_clicked.Call = eventWithGame("crosspromo_drawer_clicked");
  promo.crosspromo_drawer_moregamesclicked.Call = event("crosspromo_drawer_moregamesclicked");
  promo.crosspromo_drawer_closed.Call = event("crosspromo_drawer_closed");
  promo.crosspromo_moregames_requested.Call = event("crosspromo_moregames_requested");
  promo.crosspromo_moregames_shown.Call = event("crosspromo_moregames_shown");
  promo.crosspromo_moregames_clicked.Call = eventWithGame("crosspromo_moregames_clicked");
  promo.crosspromo_moregames_closed.Call = event("crosspromo_moregames_closed");
}

}  // namespace online
