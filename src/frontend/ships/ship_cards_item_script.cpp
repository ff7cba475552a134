/*
 * Fills the grid of a card group and runs the items in it. CardGroup::Fill makes a new item for
 * each entry and calls ShipSetupView, which stores the entry and context, draws the stack and, if
 * there is an editor, lets ShowOffer replace the plain info key. ButtonAction hands the stored
 * data to the panel. An item does not follow later trades by itself; it takes a new Fill to show
 * them.
 */
#include "frontend/ships/ship_cards_item_script.h"

#include <algorithm>

#include "core/text/i18n_manager.h"
#include "frontend/ships/buy_cards_controller.h"
#include "frontend/ships/ship_card_info_script.h"
#include "frontend/tutorials/edit_ships_tutorial_script.h"
#include "look/key.h"
#include "look/motion.h"

namespace frontend {
namespace {

using core::CardsController;
using core::ShipCardsItemType;

constexpr float StackScale = 0.9f;
constexpr float LockedAlpha = 0.45f;

}  // namespace

void CardGroup::Fill(std::vector<core::ShipCardStruct> cards, const CardListContext& context) const {
  engine::DestroyChildren(*Items);
  Section->SetActive(!cards.empty());
  // The sort is stable, so entries of equal order keep the sequence the caller gave them. `cards`
  // is a copy, and the caller's list stays as it was.
  std::ranges::stable_sort(cards, {}, &core::ShipCardStruct::Order);
  for (const core::ShipCardStruct& entry : cards) AddShipCardsItem(*Items, *entry.Card).ShipSetupView(entry, context);
}

void ShipCardsItemScript::ShipSetupView(const core::ShipCardStruct& shipCardStruct, const CardListContext& context) {
  _shipCardStruct = shipCardStruct;
  _context = context;
  const ShipCardsItemType type = shipCardStruct.ShipCardsItemType;
  FillCardStack(*CardsContainer, *shipCardStruct.Card, context.Ship, shipCardStruct.Amount, StackScale);
  CardsContainer->Alpha = type == ShipCardsItemType::Locked ? LockedAlpha : 1;
  LockedImage->SetActive(type == ShipCardsItemType::Locked);
  // Special cards have no tag because ShowOffer puts their amount on the key.
  AmountTag->SetActive(type == ShipCardsItemType::Movement || type == ShipCardsItemType::OneUse);
  AmountText->Value = "×" + std::to_string(shipCardStruct.Amount);
  // Reads the stored entry and context, so both must be set before this.
  TutPointer->SetActive(IsWantedByTutorial());

  Button->Label->Value = core::Tr("ShipCardsItemInfoText");
  ButtonIcon->SetActive(false);
  if (context.Editor) ShowOffer();
}

void ShipCardsItemScript::ShowOffer() {
  const core::CardTemplate& card = *_shipCardStruct.Card;
  const core::ShipModel& ship = *_context.Ship;
  const auto show = [this](look::KeyStyle style, const char* icon, std::string text) {
    Button->Style = style;
    Button->Label->Value = std::move(text);
    ButtonIcon->Source = icon;
    ButtonIcon->SetActive(true);
  };

  // Locked cards, one-use cards and movement cards that cannot be bought again match neither
  // branch and keep the info key.
  if (_shipCardStruct.ShipCardsItemType == ShipCardsItemType::Movement && CardsController::CanBuyMore(card, ship)) {
    show(look::Golden, "icons/gold", look::Grouped(CardsController::GetBuyPriceForCard(card, ship)));
  } else if (_shipCardStruct.ShipCardsItemType == ShipCardsItemType::Special) {
    // CanMerge picks the look of the key, and the numbers are only shown: 3 copies where 5 are
    // needed read "3/5".
    const bool enough = CardsController::CanMerge(card, ship);
    const int needed = CardsController::GetUpgradeLevelCardCosts(card.cardType, ship).Cards;
    show(enough ? look::Go : look::Plain, enough ? "icons/upgrade" : "icons/cards",
         std::to_string(_shipCardStruct.Amount) + "/" + std::to_string(needed));
    if (enough) Button->Object().Add<look::Breathing>(0.06f);
  }
}

bool ShipCardsItemScript::IsWantedByTutorial() const {
  return EditShipsTutorialScript::FreeCardWaits() && _shipCardStruct.Card->IsTutorialCard(*_context.Ship);
}

void ShipCardsItemScript::ButtonAction() {
  // In the tutorial only the wanted card opens the panel. Once no free card is waiting, no item
  // does.
  if (EditShipsTutorialScript::OutOfCardsTutorialInProgress() && !IsWantedByTutorial()) return;
  TutPointer->SetActive(false);
  // In the catalogue the editor is null, which leaves the panel without trading.
  _context.Info->SetupView(_shipCardStruct, _context.Ship, _context.Editor.Get());
}

}  // namespace frontend
