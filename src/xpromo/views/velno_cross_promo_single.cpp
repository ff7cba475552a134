/*
 * Pins the panel within the screen, opens it on a game and reports its showing, first click and
 * closing.
 */
#include "xpromo/views/velno_cross_promo_single.h"

#include "look/theme.h"
#include "xpromo/module/velno_cross_promo.h"

namespace xpromo {

using engine::Vec2;

void VelnoCrossPromo_Single::ShowSingleGameElement(float seconds, Vec2 offset, float rotation,
                                                   const PromoGameData& game) {
  _promoGame = game;
  _clicked = false;
  // How far the card may move each way: 356 wide in a box of 1000, it has 322 less the margin. The
  // floor of zero keeps the clamp's bounds in order when the card barely fits.
  const Vec2 room = glm::max((Box().Size() - rootRect->Box().Size()) / 2.f - look::Margin, 0.f);
  rootRect->Place.Offset = glm::clamp(Vec2(offset.x, -offset.y), -room, room);
  rootRect->Rotation = -rotation;
  nameLabel->Value = game.appName;
  Open(seconds);
  video->Show(game);
  Module().Fire(Module().crosspromo_single_shown, game.androidBundleId);
}

void VelnoCrossPromo_Single::HideSingleGameElement(float seconds) {
  Close(seconds);
  Module().Fire(Module().crosspromo_single_closed);
}

void VelnoCrossPromo_Single::OnClickGame() {
  Module().OnClickedGame(_promoGame);
  // Later clicks in the same showing still reach the module, but are not reported.
  if (!std::exchange(_clicked, true)) Module().Fire(Module().crosspromo_single_clicked, _promoGame.androidBundleId);
}

}  // namespace xpromo
