// A promoted game's looping video. Its still shows until the video plays, and for good when that cannot be played.
#pragma once

#include "engine/video/video_player.h"
#include "xpromo/content/promo_data.h"

namespace xpromo {

// What stands in for a game's own pictures.
inline constexpr auto DefaultBanner = "xpromo/vcp_default_banner";
inline constexpr auto DefaultIcon = "xpromo/vcp_default_icon";

class PromoVideo : public engine::Component {
 public:
  void Show(const PromoGameData& game);

  engine::Ref<engine::Image> preview;
  // Lies over the still; its alpha is the blend between the two.
  engine::Ref<engine::VideoPlayer> videoPlayer;

 private:
  void Update() override;
  void OnDisable() override;
};

}  // namespace xpromo
