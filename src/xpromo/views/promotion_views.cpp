/*
 * Builds the widget trees of two views and gives each view references to the parts it fills in
 * when shown. Colours, fonts and translated texts come through the kit, so the layouts hold
 * places, styles and handlers.
 */
#include "xpromo/views/promotion_views.h"

#include "xpromo/canvas/button_hit_zone.h"
#include "xpromo/views/view_kit.h"

namespace xpromo {

using namespace engine;

VelnoCrossPromo_Single& AddSinglePanel(GameObject& safeZone, const ViewKit& kit) {
  auto& single = AddWidget<VelnoCrossPromo_Single>(safeZone, Fill());
  look::Key& card = kit.CardKey(single, Centered({356, 300}), HANDLER(single, OnClickGame));
  // The view moves, turns and scales this card, not itself: the view goes on filling the safe
  // zone, whose size limits how far the card may be shifted.
  single.rootRect = card;
  single.video = kit.Video(card, TopBand(14, 188, 14));

  Widget& strip = Group(card, BottomBand(10, 72, 18), Row(10));
  // Has no text key, as the view writes the game's name here at each showing.
  single.nameLabel = kit.Label(strip, Grow(), look::Subheading().Left());
  kit.PlayMark(strip, Item(60, 60)).Object().Add<look::Breathing>(0.08f);

  const auto tag = look::Tag(card, At(anchor::TopLeft, {-10, -16}, {Fit, 42}));
  kit.Localize(tag.Text, "PromoTryIt");
  return single;
}

VelnoCrossPromo_FullScreenPromo& AddFullScreenPromo(GameObject& canvas, const ViewKit& kit) {
  auto& promo = AddWidget<VelnoCrossPromo_FullScreenPromo>(canvas, Fill());
  promo.CatchesTouches = true;
  AddWidget<look::Sky>(promo, Fill()).PlanetSize = 0;
  look::Rays(promo, Centered({1700, 1700}));

  Widget& body = AddSafeZone(promo);
  kit.Label(body, TopBand(look::Margin, 84, 120), look::Banner().OneLine(), ColorType::logo, "PromoNewGame");
  look::Key& close = look::IconButton(body, At(anchor::TopRight, {-look::Margin, 30}, {76, 72}), "glyphs/close",
                                      HANDLER(promo, OnClickClose));
  // The key is drawn 76 by 72, which is smaller than its hit zone.
  close.Object().Add<ButtonHitZone>(124.f, 124.f);

  Shape& card = kit.Card(body, Fill({36, 132, 36, 56}), Column(20, 20));
  card.Object().Add<look::Entrance>();
  promo.gameImage = kit.Framed(card, Grow(), DefaultBanner);
  Widget& title = Group(card, Item(0, 128), Row(20));
  promo.gameIcon = kit.Framed(title, Item(128, 128), DefaultIcon);
  promo.nameLabel = kit.Label(title, Grow(), look::Heading().Left());
  kit.ActionKey(card, Item(0, 108), HANDLER(promo, OnClickDownload), "PromoDownload")
      .Object()
      .Add<look::Breathing>(0.015f);
  return promo;
}

}  // namespace xpromo
