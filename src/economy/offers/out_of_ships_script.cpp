/*
 * Runs the offer to bring back a destroyed ship. Start puts the selected hull into the scene's
 * container, and either way of paying first cancels the give-up countdown through a static flag.
 */
#include "economy/offers/out_of_ships_script.h"

#include "action/overlays/give_up_script.h"
#include "action/ship/player_controller.h"
#include "action/ship/ship_hulls_controller.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "engine/ui/widget_tweens.h"

namespace economy {

OutOfShipsScript::OutOfShipsScript()
    : Offer({.Title = "TryAgainText",
             .Description = "OutOfShipsDescText",
             .PayLabel = "ContinueButton",
             .VideoConfirmation = "ModalAlertSeenAdShipText",
             .Videos = {"Ads-OutOfShips", &core::Progress::TotalAdsOutOfShipsAccumulated}}) {}

void OutOfShipsScript::Start() {
  Offer::Start();
  const int hull = core::CurrentShip().SelectedShipHullId;
  engine::Instantiate(core::Hub().ShipHullsController->GetShipHull(hull), *ShipContainer);
}

void OutOfShipsScript::HardCurrencyButtonAction() {
  // Set before the base class acts, so that the countdown cannot end the run while the payment is
  // still under way.
  action::GiveUpScript::CancelGiveUp = true;
  Offer::HardCurrencyButtonAction();
}

void OutOfShipsScript::ViewAdButtonAction() {
  action::GiveUpScript::CancelGiveUp = true;
  Offer::ViewAdButtonAction();
}

void OutOfShipsScript::Grant() {
  // The offer stays until the ship is back, but lets the player watch that.
  Play(engine::FadeTo(*Object().Get<engine::Widget>(), 0, 0.2f).RealTime());
  // Unloading waits for the callback. Done at once, it would take the screen away before its fade
  // of 0.2 seconds had played.
  core::Hub().PlayerController()->RevivePlayer([] { core::Scenes().UnloadOutOfShips(); });
}

}  // namespace economy
