/*
 * Runs the ship catalogue: Start adds a row for each ship type, and a row's button goes back
 * through the controller to the one details panel, which is filled anew for the type asked for.
 * Rows and panel read the default options and decks of a type; the record is asked only whether
 * the ship is owned.
 */
#include "frontend/ships/buy_ships_controller.h"

#include "core/flow/scene_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"

namespace frontend {

using core::Tr;

void BuyShipsController::Start() {
  TitleText->Value = Tr("BuyShipsTitle");
  for (const auto shipType : core::EnumValues<core::ShipType>())
    AddBuyShipItem(*ScrollZoneContent).SetupView(shipType, *this);
}

void BuyShipsController::ShowShipMoreInfo(core::ShipType shipType) { ShipMoreInfo->SetupView(shipType, *this); }

void BuyShipsController::GoBack() { core::Scenes().UnloadBuyShip(); }

void BuyShipItemScript::SetupView(core::ShipType shipType, BuyShipsController& buyShipsController) {
  _shipType = shipType;
  _delegate = buyShipsController;
  const core::DefaultShipOptions& options = core::Constants::DEFAULT_SHIP_OPTIONS.at(shipType);
  Ship.Show(shipType, options.SelectedShipHullId);
  MoreInfoButtonText->Value = Tr("BuyShipMoreInfoText");
  // Shown while the player lacks the ship, for which GetShip gives null.
  UnlockedObject->SetActive(!core::Record().GetShip(shipType));
  UnlockedText->Value = Tr("BuyShipUnlockedText", options.UnlockedInChapter);
}

void BuyShipItemScript::MoreInfoButtonAction() { _delegate->ShowShipMoreInfo(_shipType); }

void BuyShipsMoreInfoScript::SetupView(core::ShipType shipType, BuyShipsController& buyShipsController) {
  // Prepares the fade before the content changes; the fade itself starts at the end, once the
  // groups are filled.
  core::Utils::CanvasFadeInInitial(*Panel);
  // A new ship of the type, so that the cards show their starting values whatever the player owns.
  const CardListContext context{core::ShipModel::DefaultShipForType(shipType), buyShipsController.BuyShipCardInfo};
  Ship.Show(shipType, context.Ship->SelectedShipHullId);
  MovementCardsGroup.HeaderText->Value = Tr("BuyShipHeaderMovementText");
  MovementCardsGroup.Fill(core::CardsController::InitialMovementCardsNonDisposableForShipType(shipType), context);
  SpecialCardsGroup.HeaderText->Value = Tr("BuyShipHeaderSpecialText");
  SpecialCardsGroup.Fill(core::CardsController::InitialSpecialCardsNonDisposableForShipType(shipType), context);
  // The panel is reused for every type, so it would otherwise open where the last one was scrolled
  // to.
  ScrollView->SetOffset(0);
  core::Utils::CanvasFadeIn(*Panel);
}

void BuyShipsMoreInfoScript::CloseButtonBack() { core::Utils::CanvasFadeOut(*Panel); }

}  // namespace frontend
