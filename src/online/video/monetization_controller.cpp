/*
 * Lends rewarded videos to the game's offers and counts how the continues of a run were paid. One
 * callback waits for a video to become ready and one for its result; a newer caller replaces the
 * older. The service's events answer them, resume the music and request the next video.
 */
#include "online/video/monetization_controller.h"

#include <algorithm>
#include <utility>

#include "core/audio/music_controller.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "frontend/story/mission.h"
#include "online/analytics/analytics_controller.h"
#include "online/video/rewarded_video_service.h"
#include "platform/storage/preference_store.h"

namespace online {
namespace {

constexpr VideoConsent Consented{.SubjectToPrivacyRegulation = true, .ConsentGiven = true, .AgeRestricted = false};
// Leaves the age unstated, where `Consented` says outright that it is not restricted.
constexpr VideoConsent NotConsented{.SubjectToPrivacyRegulation = true, .ConsentGiven = false, .AgeRestricted = {}};

// Keeps the price of a continue within an int.
constexpr int MostDoublings = 30;

}  // namespace

// Subscribes before Start initialises the service. Until then PrepareVideo and RewardVideoIsReady
// do nothing.
void MonetizationController::Awake() {
  _service = Object().Add<RewardedVideoService>();
  _service->RewardValidated.Subscribe(*this, [this](bool valid) { OnRewardValidated(valid); });
  // A video closed early is never answered: the offer that showed it stays as it was.
  _service->AdClosed.Subscribe(*this, [this] {
    OnVideoGone();
    _rewardResultCallback = nullptr;
  });
  _service->AdClicked.Subscribe(*this, [] { AnalyticsController::AppsFlyerTrackEvent("af_ad_click"); });
  _service->AdAvailable.Subscribe(*this, [this](const std::string& placement) {
    // The callback is kept after the call, so it runs again for each later video until another
    // caller replaces it.
    if (placement == PlacementIdRewardedVideo && _rewardReadyCallback) _rewardReadyCallback();
  });
}

void MonetizationController::Start() {
  // A missing preference counts as no consent, as does any value but 1.
  _service->Initialise(platform::Preferences().GetInt("GDPRConsent") == 1 ? Consented : NotConsented);
}

void MonetizationController::ConsentGiven() { _service->Consent = Consented; }

void MonetizationController::PrepareVideo() {
  if (_service->IsInitialised() && !_service->IsReady(PlacementIdRewardedVideo)) {
    _service->Load(PlacementIdRewardedVideo);
  }
}

void MonetizationController::RewardVideoIsReady(std::function<void()> callback) {
  if (!_service->IsInitialised()) return;
  if (_service->IsReady(PlacementIdRewardedVideo)) {
    callback();
    return;
  }
  _rewardReadyCallback = std::move(callback);
  _service->Load(PlacementIdRewardedVideo);
}

void MonetizationController::ShowRewardVideo(std::function<void(bool)> callback) {
  if (!_service->IsReady(PlacementIdRewardedVideo)) {
    callback(false);
    return;
  }
  // Stored before the video is shown, so that its result finds the callback.
  _rewardResultCallback = std::move(callback);
  _service->Show(PlacementIdRewardedVideo);
  core::Hub().MusicController->PauseMusic(true);
  AnalyticsController::AppsFlyerTrackEvent("af_ad_view");
}

void MonetizationController::OnVideoGone() {
  core::Hub().MusicController->PauseMusic(false);
  PrepareVideo();
}

void MonetizationController::OnRewardValidated(bool valid) {
  OnVideoGone();
  // A newer cloud save may have sent the game back to its intro behind the video.
  if (core::Progress* record = core::Status().currentProgress()) {
    AnalyticsController::CountAndSend("Ads", record->TotalAdsAccumulated);
  }
  // Empties the field before the call, so a result is handed to its offer only once.
  if (const auto callback = std::exchange(_rewardResultCallback, nullptr)) callback(valid);
}

void MonetizationController::ResetMonetizationValues() {
  _endActionLoopMultiplierUsed = false;
  SeenAds = 0;
  DiamondsUsed = 0;
}

std::int64_t MonetizationController::GetPriceActionLoopDiamond() const {
  // Each continue paid in diamonds doubles the base price: after three it is eight times as high.
  // Continues paid by video leave it alone.
  return std::int64_t{core::Constants::HARD_CURRENCY_COST_OUT_OF_SHIPS} << std::min(DiamondsUsed, MostDoublings);
}

void MonetizationController::ActionLoopMonetizationUsed(MonetizationType type, int amount) {
  const bool isStory = core::Scenes().CurrentGameMode() == core::GameMode::StoryMode;
  // Stays null outside story mode; the run's own counters below still move.
  const frontend::Mission* mission = isStory ? core::Hub().CurrentMission() : nullptr;
  if (type == MonetizationType::Ad) {
    ++SeenAds;
    if (mission) mission->SeenAds();
  } else {
    // Counts continues, not diamonds. The amount goes only to the mission.
    ++DiamondsUsed;
    if (mission) mission->UsedDiamonds(amount);
  }
}

}  // namespace online
