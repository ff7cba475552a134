#include "economy/offers/out_of_ships_script.h"

#include "action/overlays/give_up_script.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"

namespace economy {

OutOfShipsScript::OutOfShipsScript()
    : Offer({.Title = "TryAgainText",
             .Description = "OutOfShipsDescText",
             .PayLabel = "ContinueButton",
             .VideoConfirmation = "ModalAlertSeenAdShipText",
             .Videos = {"Ads-OutOfShips", &core::Progress::TotalAdsOutOfShipsAccumulated}}) {}

void OutOfShipsScript::Start() {
  Offer::Start();
  // WIRE(ShipHullsController):
  // engine::Instantiate(core::Hub().ShipHullsController->GetShipHull(core::CurrentShip().SelectedShipHullId),
  // *ShipContainer);
}

void OutOfShipsScript::HardCurrencyButtonAction() {
  action::GiveUpScript::CancelGiveUp = true;
  Offer::HardCurrencyButtonAction();
}

void OutOfShipsScript::ViewAdButtonAction() {
  action::GiveUpScript::CancelGiveUp = true;
  Offer::ViewAdButtonAction();
}

void OutOfShipsScript::Grant() {
  // WIRE(PlayerController): core::Hub().PlayerController()->RevivePlayer([] { core::Scenes().UnloadOutOfShips(); });
}

}  // namespace economy
