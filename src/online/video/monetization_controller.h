// Rewarded videos and what the player has paid for in the current run, on the hub.
//
// The run's counters set the price of its next continue, and allow it one video and one doubler.
// A callback runs even when its caller is gone by then: wrap it in Owned().
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"

namespace online {

class RewardedVideoService;

enum class MonetizationType { Diamond, Ad };

class MonetizationController : public engine::Component {
 public:
  static constexpr auto PlacementIdRewardedVideo = "rewarded-video";

  // Screens that lead to an offer call this when they start, so that its video is ready in time.
  void PrepareVideo();
  // Calls back at once when a video is ready, else whenever one becomes so, until another caller waits.
  void RewardVideoIsReady(std::function<void()> callback);
  // Calls back once the video has been watched to its end, with whether the reward is valid; at once, with false,
  // when no video is ready. A video closed early never calls back.
  void ShowRewardVideo(std::function<void(bool)> callback);
  // The player has confirmed the consent screen.
  void ConsentGiven();

  void ResetMonetizationValues();
  bool CanShowActionLoopAd() const { return SeenAds == 0; }
  // 1, 2, 4, 8 ... diamonds.
  std::int64_t GetPriceActionLoopDiamond() const;
  // Records a continue. `amount` is its price in diamonds.
  void ActionLoopMonetizationUsed(MonetizationType type, int amount);
  void EndActionLoopMultiplierUsed() { _endActionLoopMultiplierUsed = true; }
  bool CanShowEndActionLoopMultipliersButtons() const { return !_endActionLoopMultiplierUsed; }

  // Continues of this run, by how they were paid.
  int SeenAds = 0;
  int DiamondsUsed = 0;

 private:
  void Awake() override;
  void Start() override;
  void OnRewardValidated(bool valid);
  // Whether or not it was watched.
  void OnVideoGone();

  engine::Ref<RewardedVideoService> _service;
  std::function<void()> _rewardReadyCallback;
  std::function<void(bool)> _rewardResultCallback;
  bool _endActionLoopMultiplierUsed = false;
};

}  // namespace online
