/*
 * Runs the offer of energy at a fixed diamond price. Start notes the current ship, Credit charges
 * that ship and saves, and Grant closes the screen and passes Callback along, which refusing
 * leaves out.
 */
#include "economy/offers/out_of_energy_script.h"

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/energy_controller.h"
#include "core/progress/player_status.h"

namespace economy {

using core::Constants;

OutOfEnergyScript::OutOfEnergyScript()
    : Offer({.Title = "OutOfEnergyTitleText",
             .Description = "OutOfEnergyDescText",
             .PayLabel = "ContinueButton",
             .VideoConfirmation = "ModalAlertSeenAdEnergyText",
             .Videos = {"Ads-OutOfEnergy", &core::Progress::TotalAdsOutOfEnergyAccumulated},
             .FixedPrice = Constants::HARD_CURRENCY_COST_OUT_OF_ENERGY}) {}

void OutOfEnergyScript::Start() {
  Offer::Start();
  _shipModel = core::Status().CurrentShip();
}

// Needs the ship noted in Start. The recalculation stands between adding and saving, so that what
// is saved already includes it.
void OutOfEnergyScript::Credit() {
  _shipModel->Energy->AddEnergy(Constants::HARD_CURRENCY_COST_OUT_OF_ENERGY_AMOUNT);
  core::EnergyController::RecalculateEnergyAllShips();
  core::PersistNow();
}

void OutOfEnergyScript::Grant() { core::Scenes().UnloadOutOfEnergy(Callback); }

void OutOfEnergyScript::CancelButtonAction() { core::Scenes().UnloadOutOfEnergy(); }

}  // namespace economy
