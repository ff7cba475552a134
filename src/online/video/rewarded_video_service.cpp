/*
 * Tracks which placements are loaded and runs the one video on the screen, turning what happens
 * there into the service's notices.
 */
#include "online/video/rewarded_video_service.h"

#include "engine/scene/game_object.h"
#include "online/video/rewarded_video_screen.h"

namespace online {

void RewardedVideoService::Load(const std::string& placement) {
  const auto loaded = [this, placement] {
    // A video on the screen is followed by a new request anyway.
    if (!_screen && _loaded.insert(placement).second) AdAvailable.Raise(placement);
  };
  Invoke(0, loaded, engine::Clock::Real);
}

void RewardedVideoService::Show(const std::string& placement) {
  _loaded.erase(placement);
  _screen = engine::Instantiate(BuildRewardedVideoScreen);
  _screen->KeepAcrossScenes();
  auto& screen = *_screen->Get<RewardedVideoScreen>();
  screen.Clicked.Subscribe(*this, [this] { AdClicked.Raise(); });
  screen.Ended.Subscribe(*this, [this](bool watched) { End(watched); });
}

void RewardedVideoService::End(bool watched) {
  // Comes before the notices, because their listeners request the next video and Load drops a
  // request while a screen is up.
  engine::Destroy(_screen);
  if (watched) {
    RewardValidated.Raise(true);
  } else {
    AdClosed.Raise();
  }
}

}  // namespace online
