/*
 * Opens the ship editor for its three kinds of caller and leads out of it again. Each setup ends
 * in SetupView, which shows the current ship, translates the group labels and lets the card list
 * fill itself. Two of them first go through ShowFightButton, which stores the callback that
 * FightAction later runs.
 */
#include "frontend/ships/manage_ship_controller.h"
#include "frontend/home/new_home_controller.h"

#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "frontend/ships/buy_cards_controller.h"
#include "frontend/tutorials/edit_ships_tutorial_script.h"

namespace frontend {

using Tutorial = EditShipsTutorialScript;

void ManageShipController::SetupFromShipItem() {
  Tutorial::SetupReminderBuyCards(false);
  SetupView();
}

void ManageShipController::SetupFromArcade(std::function<void()> callback) {
  ShowFightButton("FightButton", std::move(callback));
  SetupFromShipItem();
}

void ManageShipController::SetupFromOutOfCards(std::function<void()> callback) {
  ShowFightButton("ContinueButton", std::move(callback));
  CloseButton->SetActive(false);
  Tutorial::SetupOutOfCardsTutorial(1);
  // A player who quit just after taking the free card would find nothing left to tap, and no way out.
  if (Tutorial::OutOfCardsTutorialInProgress() && !Tutorial::FreeCardWaits()) Tutorial::SetupOutOfCardsTutorial(4);
  Tutorial::SetupReminderBuyCards(true);
  SetupView();
}

void ManageShipController::ShowFightButton(const char* textKey, std::function<void()> callback) {
  FightButton->SetActive(true);
  FightButtonText->Value = core::Tr(textKey);
  _callback = std::move(callback);
}

void ManageShipController::SetupView() {
  const core::ShipModel& ship = core::CurrentShip();
  Ship.Show(ship.Type, ship.SelectedShipHullId);
  // A group with the key "MovementCards" reads the texts "MovementCardsTitleText" and
  // "MovementCardsDescText".
  for (const GroupLabels& labels : Labels) {
    labels.Title->Value = core::Tr(labels.Key + "TitleText");
    labels.Desc->Value = core::Tr(labels.Key + "DescText");
  }
  CardsView->SetupView();
}

void ManageShipController::GoBack() {
  // The home controller may be absent, so its notifications are refreshed only if it is found.
  if (auto* home = NewHomeController::Find()) home->RefreshRewardsNotifications();
  core::Scenes().UnloadEditShip();
}

void ManageShipController::FightAction() {
  // During the out-of-cards tutorial the key does nothing until the record says that the buying
  // part is done.
  if (Tutorial::OutOfCardsTutorialInProgress() && !core::Record().OutOfCardsBuyTutorialDone) return;
  // Calling an empty std::function would throw.
  if (_callback) _callback();
}

}  // namespace frontend
