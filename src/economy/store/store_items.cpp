/*
 * Puts the data of a pack or a deal into widgets already built, and keeps it with the store for
 * the item's key to pass on when pressed.
 */
#include "economy/store/store_items.h"

#include "action/pad/card_script.h"
#include "core/cards/cards_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "core/tuning/constants.h"
#include "online/video/monetization_controller.h"

namespace economy {

using core::Tr;

void SoftCurrencyItemScript::ConfigureAsCurrencyType(const core::SoftCurrencyStruct& pack, StoreScript& store) {
  _pack = &pack;
  _store = store;
  NameText->Value = Tr(pack.Name);
  AmountText->Value = look::Grouped(pack.Amount);
  CostText->Value = std::to_string(pack.HardCurrencyCost);
  // AddSoftCurrencyItem sets three pictures, so the index must be 0 to 2; at() throws beyond that.
  Image->Source = SpriteImages.at(pack.ImageIndex);
}

void DealScript::SetupDeal(DealPtr deal, StoreScript& store) {
  _deal = std::move(deal);
  _store = store;
  auto& card = action::AddCard(*CardContainer, engine::Fill(), *core::CardsController::GetCard(_deal->CardType));
  // A disposable card is not looked up among the ships, and its tile then says one use in place of
  // a ship type.
  const auto ship = card.Card->Disposable ? nullptr : core::Record().GetShip(_deal->ShipType);
  if (ship) card.SetupView(*ship);
  OwnerText->Value = ship ? ship->TypeName() : Tr("StoreDealOneUse");
  if (CostText) CostText->Value = std::to_string(_deal->Cost);
  if (Video && core::Hub().MonetizationController->CanShowActionLoopAd()) Video->Offer();
}

}  // namespace economy
