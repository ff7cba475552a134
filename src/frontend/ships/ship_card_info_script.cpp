/*
 * Runs the panel for one card. SetupView and SetupCardInfo store the card, the ship and the list
 * to report to; Open then draws the texts and clip with ShowCard, and the stack, amounts and keys
 * with UpdateCopies. A trade repeats only UpdateCopies, so the clip is not rebuilt. A set
 * `_buyCardsController` is what allows trading, while `_cardInfo` tells the close action to resume
 * game time.
 */
#include "frontend/ships/ship_card_info_script.h"

#include "action/pad/canvas_cards_controller.h"
#include "action/tutorials/pause_tutorial_script.h"
#include "core/clock/time_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "frontend/ships/buy_cards_controller.h"
#include "frontend/ships/card_upgraded_script.h"
#include "frontend/tutorials/edit_ships_tutorial_script.h"
#include "look/theme.h"

namespace frontend {
namespace {

using core::CardsController;
using core::ShipCardsItemType;
using core::Tr;
using Tutorial = EditShipsTutorialScript;

constexpr float InfoStackScale = 1.4f;

}  // namespace

void ShipCardInfoScript::SetupView(const core::ShipCardStruct& shipCardStruct, ShipPtr ship,
                                   BuyCardsController* buyCardsController) {
  _shipCardStruct = shipCardStruct;
  _ship = std::move(ship);
  _buyCardsController = buyCardsController;
  _cardInfo = false;
  Open();
  core::Utils::CanvasFadeIn(*Panel);
  if (Tutorial::OutOfCardsTutorialInProgress()) Tutorial::SetupOutOfCardsTutorial(2);
}

void ShipCardInfoScript::SetupCardInfo(const core::CardTemplate& card) {
  // Only the card's address is kept, so the card has to outlive its stay in the panel.
  _shipCardStruct = {.Card = &card, .Amount = 1};
  _ship = core::Status().CurrentShip();
  _buyCardsController = nullptr;
  _cardInfo = true;
  if (auto pad = core::Hub().CanvasCardsController()) pad->CardInfoTutPointer->SetActive(false);
  Open();
  core::Utils::CanvasFadeIn(*Panel, action::PauseTutorialScript::HideHoldTutorial);
}

void ShipCardInfoScript::Open() {
  core::Utils::CanvasFadeInInitial(*Panel);
  Panel->BringToFront();
  // CloseButtonAction turned touch off, and the same panel is opened again for the next card.
  Sheet->Touchable = true;
  ShowCard();
  UpdateCopies();
}

void ShipCardInfoScript::ShowCard() {
  const core::CardTemplate& card = *_shipCardStruct.Card;
  TitleText->Value = card.ShortDesc();
  DescText->Value = card.Desc();
  AttributeContainer->SetActive(card.IsSpecial());
  Attributetext->Value = card.AttributeName();
  ValueText->Value = std::to_string(card.Attributes(*_ship).Value);

  // Only disposable cards name an origin; for others the empty string hides the line.
  const std::string origin = card.Disposable ? CardsController::ShipTypeForSpecialCard(card) : "";
  CardOriginText->SetActive(!origin.empty());
  CardOriginText->Value = Tr("BuyCardsInfoCardOrigin", origin);

  // The panel is reused, so the previous card's clip has to go before another is added.
  engine::DestroyChildren(*VideoRender);
  VideoRender->SetActive(card.IsSpecial());
  if (card.IsSpecial()) AddCardClip(*VideoRender, engine::Fill(), card).PlayVideo("video/" + card.CardName());
}

void ShipCardInfoScript::UpdateCopies() {
  const core::CardTemplate& card = *_shipCardStruct.Card;
  // In the editor the deck is counted afresh, because the stored amount stays as it was on opening
  // and would be out of date after a trade. Elsewhere the stored amount is used, raised to at
  // least 1.
  const int copies =
      _buyCardsController ? CardsController::GetCardsInDeck(card, *_ship) : std::max(_shipCardStruct.Amount, 1);
  FillCardStack(*CardsContainer, card, _ship, copies, InfoStackScale);
  AmountContainer->SetActive(!_cardInfo);
  AmountText->Value = Tr("BuyCardsInfoAmountText");
  AmountNumberText->Value = std::to_string(copies);
  UpdateActions(copies);
}

void ShipCardInfoScript::UpdateActions(int copies) {
  const core::CardTemplate& card = *_shipCardStruct.Card;
  const auto edits = [this](ShipCardsItemType type) {
    return _buyCardsController && _shipCardStruct.ShipCardsItemType == type;
  };

  // The last copy of a movement card cannot be sold: with 2 copies the key shows, and after one
  // sale it goes. One-use cards can be sold down to none.
  const bool canSell = edits(ShipCardsItemType::OneUse) || (edits(ShipCardsItemType::Movement) && copies > 1);
  const bool canBuy = edits(ShipCardsItemType::Movement) && CardsController::CanBuyMore(card, *_ship);
  Actions->SetActive(canSell || canBuy);
  SellButton->SetActive(canSell);
  SellButtonText->Value = Tr("BuyCardsInfoSellText");
  SellButtonNumberText->Value = look::Grouped(CardsController::GetSellPriceForCard(card));
  BuyButton->SetActive(canBuy);
  BuyButtonText->Value = Tr("BuyCardsInfoBuyText");
  BuyButtonNumberText->Value = look::Grouped(CardsController::GetBuyPriceForCard(card, *_ship));

  // Hidden first, so that an offer left from a special card does not stay for a card of another
  // type.
  UpgradeBox.Box->SetActive(false);
  if (!edits(ShipCardsItemType::Special)) return;
  // Turns "3" into "3/5" if a merge takes 5 copies. This appends, so UpdateCopies has to write the
  // plain number before each call.
  AmountNumberText->Value +=
      "/" + std::to_string(CardsController::GetUpgradeLevelCardCosts(card.cardType, *_ship).Cards);
  UpgradeBox.Show(card, *_ship, "BuyCardsInfoCardUpgradeAvailable", "BuyCardsInfoCardUpgradeButton");
}

void ShipCardInfoScript::PunchAmount() {
  _punch.Kill();
  // A punch that is killed midway leaves the number enlarged. Starting from 1 keeps quick taps
  // from adding up.
  AmountNumberText->Object().SetScale(1);
  _punch = Play(engine::PunchScale(*AmountNumberText, 0.2f, 1).RealTime());
}

void ShipCardInfoScript::BuyButtonAction() {
  const bool inTutorial = Tutorial::OutOfCardsTutorialInProgress();
  if (inTutorial && !Tutorial::FreeCardWaits()) return;
  if (!CardsController::BuyCard(*_shipCardStruct.Card, *_ship)) return;
  if (inTutorial) {
    // The count is raised and saved before FreeCardWaits is asked again, so step 3 begins only
    // when no further free card is waiting.
    ++core::Record().OutOfCardsTutorialFreeCardsBought;
    core::Persist();
    if (!Tutorial::FreeCardWaits()) Tutorial::SetupOutOfCardsTutorial(3);
  }
  UpdateCopies();
  PunchAmount();
}

void ShipCardInfoScript::SellButtonAction() {
  const core::CardTemplate& card = *_shipCardStruct.Card;
  // The tutorial is tested first, so SellCard is not even called while it runs.
  if (Tutorial::OutOfCardsTutorialInProgress() || !CardsController::SellCard(card, *_ship)) return;
  UpdateCopies();
  PunchAmount();
  if (CardsController::GetCardsInDeck(card, *_ship) == 0) CloseButtonAction();
}

void ShipCardInfoScript::UpgradeCards() {
  // The merge gets CloseButtonAction as its callback, which also has the card list set up again.
  MergeCard(*_shipCardStruct.Card, _ship, Owned([this] { CloseButtonAction(); }));
}

void ShipCardInfoScript::CloseButtonAction() {
  // The panel cannot be left while a free card is waiting to be taken.
  if (Tutorial::FreeCardWaits()) return;
  if (Tutorial::OutOfCardsTutorialInProgress()) Tutorial::SetupOutOfCardsTutorial(4);
  // Trades redraw only this panel, so the list behind it catches up here.
  if (_buyCardsController) _buyCardsController->SetupView();
  // Touch goes off at once, so that a second tap during the fade cannot run the close again.
  Sheet->Touchable = false;
  core::Utils::CanvasFadeOut(*Panel, [this] { engine::DestroyChildren(*VideoRender); });
  // Only SetupCardInfo is opened on a stopped clock; the other way in leaves game time alone.
  if (_cardInfo) core::GameClock().ResumeTime();
}

}  // namespace frontend
