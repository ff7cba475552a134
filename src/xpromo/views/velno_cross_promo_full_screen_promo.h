// The full-screen promotion of the global configuration's game. It fades in, and goes at once.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "xpromo/content/promo_data.h"
#include "xpromo/views/promo_view.h"

namespace xpromo {

class VelnoCrossPromo_FullScreenPromo : public PromoView {
 public:
  using PromoView::PromoView;

  void ShowFullscreenPromo(float seconds, const GlobalGameData& game);
  void HideFullscreenPromo() { CloseAtOnce(); }
  // Leaves the promotion open.
  void OnClickDownload();
  void OnClickClose();

  engine::Ref<engine::Image> gameImage, gameIcon;
  engine::Ref<engine::Text> nameLabel;

 private:
  GlobalGameData _currentGame;
};

}  // namespace xpromo
