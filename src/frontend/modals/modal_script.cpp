/*
 * Fills one reward panel and answers its two buttons. UpdateView picks a Show method by the kind
 * of reward, and that method writes the widgets which the kind needs. A tap sets _buttonPresset
 * and ends in the controller, directly or, for a merge, through the callback given to MergeCard.
 */
#include "frontend/modals/modal_script.h"

#include <algorithm>

#include "core/audio/haptic_controller.h"
#include "core/audio/sound_fx_manager.h"
#include "core/cards/cards_controller.h"
#include "core/flow/scene_controller.h"
#include "core/hub/game.h"
#include "core/progress/ship_model.h"
#include "engine/tween/tweens.h"
#include "frontend/ships/card_upgraded_script.h"
#include "look/theme.h"

namespace frontend {
namespace {

using core::CardsController;
using core::Tr;

constexpr float MergeBarSeconds = 1;

}  // namespace

void ModalScript::UpdateView() {
  core::HapticController::Success();
  core::SoundFxManager::PlayClip(Modal.modalType == ModalType::RaisedLevel ? "sounds/FX/LevelUp" : "sounds/FX/Reward");
  // Set before the switch, so that ShowRaisedLevel and ShowAddedCopy can replace it.
  MainActionText->Value = Tr("AcceptButton");
  switch (Modal.modalType) {
    case ModalType::Gold: ShowAmount("GoldText"); return;
    case ModalType::Diamond: ShowAmount("ModalDiamondDesc"); return;
    case ModalType::DisposableSpecialCard: ShowDisposableCard("ModalDisposableSpecial"); return;
    case ModalType::DisposableMovementCard: ShowDisposableCard("ModalDisposableMovement"); return;
    case ModalType::RaisedLevel: ShowRaisedLevel(); return;
    case ModalType::NonDisposableSpecialCard: ShowAddedCopy(); return;
    case ModalType::CardUnlocked: ShowUnlockedCard(); return;
  }
}

void ModalScript::ShowAmount(const char* descriptionKey) {
  TitleText->Value = look::Grouped(Modal.amount);
  DescriptionText->Value = Tr(descriptionKey);
}

void ModalScript::ShowRaisedLevel() {
  TitleText->Value = Tr("ModalRaisedLevelTitle");
  LevelText->Value = Modal.shipLevel;
  ShipClassText->Value = Modal.ship->TypeName();
  MainActionText->Value = Tr("ContinueButton");
}

void ModalScript::ShowDisposableCard(const std::string& keyPrefix) {
  TitleText->Value = Tr(keyPrefix + "Title");
  SecondaryActionText->Value = Tr(keyPrefix + "Sell", CardsController::GetSellPriceForCard(*Modal.cardScript));
  ShowCardTexts();
}

void ModalScript::ShowUnlockedCard() {
  TitleText->Value = Tr("ModalCardUnlockedTitle");
  ShipName->Value = Modal.ship->TypeName();
  ShowCardTexts();
  VideoPlayer->PlayVideo("video/" + Modal.cardScript->CardName());
}

// Shows how far the ship's copies go towards the next merge. If 5 were counted at queueing and a
// merge has since left 2 in the deck, the panel shows 2.
void ModalScript::ShowAddedCopy() {
  const core::CardTemplate& card = *Modal.cardScript;
  // The copy joined the ship when it was queued. A merge on an earlier panel may have used copies since.
  const int copies = std::min(Modal.copies, CardsController::GetCardsInDeck(card, *Modal.ship));
  const int needed = CardsController::GetUpgradeLevelCardCosts(card.cardType, *Modal.ship).Cards;

  TitleText->Value = Tr("ModalUpgradeCardAdded", copies, needed);
  ShipName->Value = Modal.ship->TypeName();
  MainActionText->Value = Tr("ContinueButton");
  ShowCardTexts();

  // Caps the bar at full. The fill starts one copy back, so that the new one is seen to arrive: 3
  // copies of 4 needed move it from 0.5 to 0.75.
  const auto share = [needed](int count) { return std::min(static_cast<float>(count) / needed, 1.f); };
  ProgressBar->FillAmount = share(copies - 1);
  Play(engine::FieldTo(*ProgressBar, ProgressBar->FillAmount, share(copies), MergeBarSeconds).RealTime());

  // Both tests must pass: the panel's own count can be lower than the deck's, and a merge offered
  // then would stand beside a bar that is not full.
  const bool canMerge = CardsController::CanMerge(card, *Modal.ship) && copies >= needed;
  DefaultAction->SetActive(!canMerge);
  MergeAction->SetActive(canMerge);
  Offer.Show(card, *Modal.ship, "ModalUpgradeAvailable", "ModalUpgradeMerge");
  MergeLater->Value = Tr("ModalUpgradeMergeLater");
}

void ModalScript::ShowCardTexts() {
  CardText1->Value = Modal.cardScript->ShortDesc();
  CardDesc1->Value = Modal.cardScript->Desc();
}

void ModalScript::MainAction() {
  if (!std::exchange(_buttonPresset, true)) Continue();
}

void ModalScript::SecondaryAction() {
  // One flag serves both buttons, so a tap on either shuts out the other.
  if (std::exchange(_buttonPresset, true)) return;
  if (Modal.modalType == ModalType::NonDisposableSpecialCard) {
    Merge();
    return;
  }
  Controller->ModalSecondaryAction(*this);
}

void ModalScript::Continue() { Controller->ModalMainAction(*this); }

void ModalScript::Merge() {
  // MergeCard's result replaces the flag: false opens the buttons to another tap. The callback
  // goes straight to Continue, since MainAction would stop at the flag.
  _buttonPresset = MergeCard(*Modal.cardScript, Modal.ship, Owned([this] { Continue(); }));
}

}  // namespace frontend
