/*
 * Shows the ship editor's cards in four groups: Start sets the headers, and SetupView fills the
 * groups and can be called again when the record changes.
 */
#include "frontend/ships/buy_cards_controller.h"

#include "core/hub/game.h"
#include "core/progress/player_status.h"

namespace frontend {

void BuyCardsController::Start() {
  MovementCardsGroup.HeaderText->Value = core::Tr("BuyCardsHeaderMovementText");
  SpecialCardsGroup.HeaderText->Value = core::Tr("BuyCardsHeaderSpecialText");
  LockedCardsGroup.HeaderText->Value = core::Tr("BuyCardsHeaderLockedText");
  OneUseCardsGroup.HeaderText->Value = core::Tr("BuyCardsHeaderOneUseText");
}

void BuyCardsController::SetupView() {
  using core::CardsController;
  // One context serves all four groups, so their cards share the same ship, the same info modal
  // and this controller.
  const CardListContext context{core::Status().CurrentShip(), EditShipCardInfoModal, this};
  MovementCardsGroup.Fill(CardsController::CurrentShipMovementCardsNonDisposable(), context);
  SpecialCardsGroup.Fill(CardsController::CurrentShipSpecialCardsNonDisposable(), context);
  LockedCardsGroup.Fill(CardsController::CurrentShipLockedCardsNonDisposable(), context);
  OneUseCardsGroup.Fill(CardsController::DisposableCards(), context);
}

}  // namespace frontend
