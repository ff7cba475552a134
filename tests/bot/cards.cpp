/*
 * Turns the game's cards into the moves and laser ranges that the planner reckons with, and fills
 * a situation with them.
 */
#include "bot/cards.h"

#include <cmath>

#include "core/cards/cards_controller.h"
#include "core/progress/ship_model.h"

namespace bot {

std::optional<Card> CardOf(const core::CardTemplate& card, const core::ShipModel& ship) {
  if (card.Disposable) return std::nullopt;
  // Rounds instead of truncating, so a component of 1.9999 still means 2 cells.
  if (!card.IsSpecial()) return Card{{int(std::lround(card.vector.x)), int(std::lround(card.vector.z))}};
  if (card.cardType != core::CardType::CardSimpleLaser && card.cardType != core::CardType::CardDoubleLaser) {
    return std::nullopt;
  }
  return Card{{}, card.Attributes(ship).Value};
}

void Equip(Situation& situation, const core::ShipModel& ship) {
  situation.Deck.clear();
  for (const auto& [deck, counts] : ship.ShipDeck.FullDeck) {
    for (const auto& [type, copies] : counts) {
      const std::optional<Card> card = CardOf(*core::CardsController::GetCard(type), ship);
      if (card) situation.Deck.insert(situation.Deck.end(), copies, *card);
    }
  }
  // The hand starts as the whole deck, less the cards that CardOf turned away.
  situation.Hand = situation.Deck;
  situation.ComboSlots = core::Constants::DEFAULT_SHIP_OPTIONS.at(ship.Type).ComboCards;
}

}  // namespace bot
