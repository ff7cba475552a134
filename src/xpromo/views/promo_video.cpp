/*
 * Crossfades a still into a looping video: showing a game hides the video, then each update moves
 * its alpha towards 1 while it plays and back towards 0 when it does not.
 */
#include "xpromo/views/promo_video.h"

#include <algorithm>

#include "xpromo/module/velno_cross_promo.h"

namespace xpromo {
namespace {

// A full blend takes 0.2 seconds.
constexpr float BlendPerSecond = 5;

}  // namespace

void PromoVideo::Show(const PromoGameData& game) {
  preview->Source = DefaultBanner;
  Module().GetSprite(game.videoPreviewImage, *preview);
  videoPlayer->Alpha = 0;
  Module().PlayVideo(*videoPlayer, game.videoClip);
}

void PromoVideo::Update() {
  const float step = BlendPerSecond * engine::Time::Delta(engine::Clock::Real);
  videoPlayer->Alpha = std::clamp(videoPlayer->Alpha + (videoPlayer->IsPlaying() ? step : -step), 0.f, 1.f);
}

void PromoVideo::OnDisable() {
  if (videoPlayer) videoPlayer->Stop();
}

}  // namespace xpromo
