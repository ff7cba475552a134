/*
 * Runs the offer for a player without a useful card, whose first time goes around the payment.
 * Grant opens the ship editor, and only when the editor reports back does RefillAndResume deal the
 * cards, close the editor and then close the offer, each step waiting for the one before.
 */
#include "economy/offers/out_of_cards_script.h"

#include "action/overlays/give_up_script.h"
#include "action/ship/player_controller.h"
#include "core/audio/haptic_controller.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "frontend/ships/manage_ship_controller.h"

namespace economy {
namespace {

using core::Scenes;

bool IsFirstTime() { return !core::Record().OutOfCardsBuyTutorialDone; }

void RefillAndResume() {
  core::Hub().PlayerController()->RefillCards([] { Scenes().UnloadEditShip([] { Scenes().UnloadOutOfCards(); }); });
}

}  // namespace

OutOfCardsScript::OutOfCardsScript()
    : Offer({.Title = "OutOfCardsTitleText",
             .Description = "OutOfCardsDescText",
             .PayLabel = "ContinueButton",
             .VideoConfirmation = "ModalAlertSeenAdCardText",
             .Videos = {"Ads-OutOfCards", &core::Progress::TotalAdsOutOfCardsAccumulated}}) {}

void OutOfCardsScript::Start() {
  Offer::Start();
  TutorialText->Value = core::Tr("OutOfCardsTutorialText");
  ShowTutorial(IsFirstTime());
  // The changes for the free first time come after Offer::Start, so that they have the last word
  // on the price and the video key.
  if (!IsFirstTime()) return;
  Video->Withdraw();
  HardCurrencyButtonText->Value = "0";
}

void OutOfCardsScript::ShowTutorial(bool shown) {
  CanvasTutorial->SetActive(shown);
  TutorialPointer->SetActive(shown);
}

void OutOfCardsScript::HardCurrencyButtonAction() {
  // IsPaid is asked first so that a second tap does not reach the free grant again: the tutorial
  // flag is not changed by the first tap and could not tell the two apart.
  if (IsPaid() || !IsFirstTime()) {
    Offer::HardCurrencyButtonAction();
    return;
  }
  MarkPaid();
  ShowTutorial(false);
  core::HapticController::Success();
  Grant();
}

void OutOfCardsScript::Grant() {
  Scenes().LoadEditShip([](frontend::ManageShipController& editor) { editor.SetupFromOutOfCards(RefillAndResume); });
}

void OutOfCardsScript::GiveUpAction() { action::GiveUpScript::GameOver(true); }

}  // namespace economy
