/*
 * Fills the promotion from a game's data, opens it and reports its showing and closing under the
 * game's bundle id.
 */
#include "xpromo/views/velno_cross_promo_full_screen_promo.h"

#include "xpromo/module/velno_cross_promo.h"

namespace xpromo {

void VelnoCrossPromo_FullScreenPromo::ShowFullscreenPromo(float seconds, const GlobalGameData& game) {
  // A copy, since closing reports the bundle id long after the caller's reference was passed in.
  _currentGame = game;
  nameLabel->Value = game.appName;
  Module().GetSprite(game.largeImage, *gameImage);
  Module().GetSprite(game.iconImage, *gameIcon);
  Open(seconds);
  Module().Fire(Module().crosspromo_interstitial_shown, game.androidBundleId);
}

void VelnoCrossPromo_FullScreenPromo::OnClickDownload() { Module().OnClickedFullscreenPromo(); }

void VelnoCrossPromo_FullScreenPromo::OnClickClose() {
  HideFullscreenPromo();
  Module().Fire(Module().crosspromo_interstitial_closed, _currentGame.androidBundleId);
}

}  // namespace xpromo
