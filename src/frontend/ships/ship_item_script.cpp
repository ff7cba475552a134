/*
 * Fills a ship's list item from the saved record and carries out its two buttons. Both public
 * setups go through Setup, which fetches the ship model; the briefing's one then adds the energy
 * price and shows the fight button. Each button first stores this item's index as the current
 * ship, since the scene it opens works on that ship.
 */
#include "frontend/ships/ship_item_script.h"

#include "core/cards/cards_controller.h"
#include "core/flow/scene_controller.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/progress/xp_level_status.h"
#include "frontend/ships/energy_gauge.h"
#include "frontend/ships/manage_ship_controller.h"
#include "frontend/ships/ship_views.h"
#include "frontend/story/mission.h"

namespace frontend {
namespace {

using core::Constants;
using core::Tr;

constexpr float PointerDelay = 3;

}  // namespace

void ShipItemScript::SetupNewHome(int shipIndex) { Setup(shipIndex); }

void ShipItemScript::SetupLevelBegin(int shipIndex, const Mission& mission) {
  Setup(shipIndex);
  // Kept for FightButton, which spends exactly the amount shown on the button.
  _energyCost = mission.EnergyCost;
  SelectButton->SetActive(true);
  SelectButtonText->Value = Tr("FightButton");
  EnergyCostButtonText->Value = std::to_string(_energyCost);
  // The early return skips only the pointer, so anything a briefing needs regardless has to stand
  // above it.
  if (core::Record().FirstLevelsPointersDone) return;
  Invoke(
      PointerDelay, [this] { TutorialObject->SetActive(true); }, engine::Clock::Real);
}

// Meant to run once per item: the portrait is added to ShipContainer without clearing it, so a
// second call would stack another one on top.
void ShipItemScript::Setup(int shipIndex) {
  _shipIndex = shipIndex;
  _shipModel = core::Record().AllShips.at(shipIndex);
  const core::ShipModel& ship = *_shipModel;
  AddShipPortrait(*ShipContainer, engine::Fill(), ship.Type, ship.SelectedShipHullId);
  ShipType->Value = ship.TypeName();
  ShipLevel->Value = Tr("ShipItemLevel", ship.Level);
  ProgressBar->FillAmount = core::XpLevelStatusStruct{ship.Level, ship.Experience}.Fraction();
  ManageButtonText->Value = Tr("ShipItemManage");

  const int upgradable = core::CardsController::GetUpgradableCards(ship);
  UpgradableCards->SetActive(upgradable > 0);
  UpgradableCardsLabel->Value = std::to_string(upgradable);

  Energy->Follow(_shipModel);
}

void ShipItemScript::SetupBonus() {
  BonusMultiplierText->Value = "X" + std::to_string(Constants::BONUS_SHIP_MULTIPLIER);
  BonusGoldText->Value = engine::ToUpper(Tr("GoldText"));
  BonusXpText->Value = engine::ToUpper(Tr("XpText"));
  BonusContainer->SetActive(true);
}

void ShipItemScript::ManageButtonAction() {
  core::Status().CurrentShipIndex = _shipIndex;
  core::Scenes().LoadEditShip([](ManageShipController& editor) { editor.SetupFromShipItem(); });
}

// Tries to pay before anything else happens. A refusal opens the out-of-energy scene and ends
// here, with no save and no transition. Once paid, the new energy is saved before the transition
// starts, so the price is on record before the mission loads.
void ShipItemScript::FightButton() {
  core::Status().CurrentShipIndex = _shipIndex;
  if (!_shipModel->Energy->SpentEnergy(_energyCost)) {
    core::Scenes().LoadOutOfEnergy(Owned([this] { Energy->EnergyAnimation(); }));
    return;
  }
  core::PersistNow();
  Energy->UpdateEnergy();
  // Captures the index by value instead of the item, so the callback does not depend on this item
  // still existing when the transition runs it.
  core::Transitions().NewTransitionIn([shipIndex = _shipIndex] {
    core::Scenes().LoadCurrentMission();
    core::Status().CheckBonusShip(shipIndex);
  });
}

}  // namespace frontend
