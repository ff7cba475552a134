/*
 * Switches one place on the screen between a key that starts a video, a spinner and a greyed key.
 * Offer begins with the spinner and asks for a video; _offered then decides whether the answer,
 * which may come late, still brings out the key.
 */
#include "economy/offers/video_button.h"

#include "core/hub/game.h"
#include "look/kit.h"
#include "online/video/monetization_controller.h"

namespace economy {

using namespace engine;

namespace {

constexpr float IconShare = 0.58f;

look::Key& AddVideoKey(VideoButton& video, float height, Handler handler) {
  auto& key = look::Button(video, TopBand(0, height), look::Fresh, std::move(handler));
  key.AddIcon("icons/video", height * IconShare);
  return key;
}

}  // namespace

void VideoButton::Offer() {
  SetActive(true);
  _offered = true;
  SpentAdButton->SetActive(false);
  ShowReady(false);
  core::Hub().MonetizationController->RewardVideoIsReady(Owned([this] {
    if (_offered) ShowReady(true);
  }));
}

// Hiding alone would not do: clearing the flag keeps a pending readiness callback from switching
// the key on afterwards.
void VideoButton::Withdraw() {
  _offered = false;
  SetActive(false);
}

void VideoButton::ShowSpent() {
  // Withdraw is called for its flag but hides the whole widget too, hence the SetActive right
  // after it. The label is copied at this moment so that it matches whatever the live key says
  // now.
  Withdraw();
  SetActive(true);
  ViewAdButton->SetActive(false);
  LoadingAdButton->SetActive(false);
  SpentAdButton->Label->Value = ViewAdButton->Label->Value;
  SpentAdButton->SetActive(true);
}

void VideoButton::ShowReady(bool ready) {
  ViewAdButton->SetActive(ready);
  LoadingAdButton->SetActive(!ready);
}

VideoButton& AddVideoButton(GameObject& parent, Placement place, Handler handler) {
  auto& video = AddWidget<VideoButton>(parent, place);
  video.ViewAdButton = AddVideoKey(video, place.Size.y, std::move(handler));
  video.LoadingAdButton = look::Panel(video, Fill(), look::Tile());
  look::Spinner(*video.LoadingAdButton, Centered({52, 52}));
  video.SpentAdButton = AddVideoKey(video, place.Size.y, {"SpentAdButton", {}});
  video.SpentAdButton->Interactable = false;
  // Starts out hidden, so an offer that never shows a video needs no call of its own.
  video.Withdraw();
  return video;
}

}  // namespace economy
