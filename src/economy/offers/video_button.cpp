#include "economy/offers/video_button.h"

#include "core/hub/game.h"
#include "look/kit.h"
#include "online/video/monetization_controller.h"

namespace economy {

using namespace engine;

void VideoButton::Offer() {
  SetActive(true);
  ShowReady(false);
  core::Hub().MonetizationController->RewardVideoIsReady(Owned([this] { ShowReady(true); }));
}

void VideoButton::ShowReady(bool ready) {
  ViewAdButton->SetActive(ready);
  LoadingAdButton->SetActive(!ready);
}

VideoButton& AddVideoButton(GameObject& parent, Placement place, Handler handler) {
  auto& video = AddWidget<VideoButton>(parent, place);
  auto& key = look::Button(video, TopBand(0, place.Size.y), look::Fresh, std::move(handler));
  key.AddIcon("icons/video", place.Size.y * 0.58f);
  video.ViewAdButton = key;
  video.LoadingAdButton = look::Panel(video, Fill(), look::Tile());
  look::Spinner(*video.LoadingAdButton, Centered({52, 52}));
  video.Withdraw();
  return video;
}

}  // namespace economy
