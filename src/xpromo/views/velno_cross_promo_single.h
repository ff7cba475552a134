// The single-game panel: one promoted game with its video, pinned at a place and an angle over the host's screen.
#pragma once

#include "engine/ui/text.h"
#include "xpromo/views/promo_video.h"
#include "xpromo/views/promo_view.h"

namespace xpromo {

class VelnoCrossPromo_Single : public PromoView {
 public:
  using PromoView::PromoView;

  // An offset that would put the panel off the screen stops at the edge.
  void ShowSingleGameElement(float seconds, engine::Vec2 offset, float rotation, const PromoGameData& game);
  void HideSingleGameElement(float seconds);
  void OnClickGame();

  engine::Ref<engine::Widget> rootRect;
  engine::Ref<PromoVideo> video;
  engine::Ref<engine::Text> nameLabel;

 private:
  void ShowOpenness(float openness) override { rootRect->Object().SetScale(openness); }

  PromoGameData _promoGame;
  // A showing reports one click.
  bool _clicked = false;
};

}  // namespace xpromo
