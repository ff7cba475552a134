// The catalogue of cards and every rule about them that needs no screen: dealing, the lists of the ship screens,
// prices, buying, selling, merging and the random draws of rewards.
//
// It keeps no state of its own: copies and levels live in the record, regular cards in each ship's deck and one-use
// cards in the deck that all ships share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/cards/card_template.h"
#include "core/tuning/constants.h"
#include "engine/scene/component.h"

namespace core {

enum class ShipCardsItemType { Movement, Special, Locked, OneUse };

// One kind of card as the ship editor and the catalogue list it.
struct ShipCardStruct {
  const CardTemplate* Card = nullptr;
  int Amount = 0;
  int Order = 0;
  core::ShipCardsItemType ShipCardsItemType{};
};

struct UpgradeLevelCardCosts {
  int Cards = 0;
  int Gold = 0;
};

// A special card together with a ship type that can own it.
struct ShipSpecialCard {
  const CardTemplate* Card = nullptr;
  core::ShipType ShipType{};
};

class CardsController : public engine::Component {
 public:
  // The catalogue: horizontal, vertical, diagonal, then special cards; one regular and one one-use template of each.
  static const CardList& AllCards();
  static CardList AllMovementNonDisposableCards();
  // Null for a value that names no card.
  static const CardTemplate* GetCard(CardType type);
  static CardList FilterCards(const CardList& cards, bool disposable);
  static CardList FilterCards(const CardList& cards, int tier, bool disposable);
  static CardList FilterCards(const CardList& cards, CardDeckType deck);
  static CardList FilterCards(const CardList& cards, CardDeckPadType pad);

  // The names of the ship types that can own the card's regular twin, joined with ", ".
  static std::string ShipTypeForSpecialCard(const CardTemplate& card);
  // The copies that a new ship owns; with `forcedCount`, that many of every card of the set.
  static CardCounts ParseInitialCardDeck(const InitialCards& cards, std::optional<int> forcedCount = std::nullopt);

  // Dealing. The last card of a list is the top of its stack.
  // One shuffled stack of a mission: the ship's cards for that pad together with the one-use ones.
  static CardList DealPad(const ShipModel& ship, CardDeckPadType pad);
  // One stack of the combo tutorial, always the same.
  static CardList BuildDeckTutorial(CardDeckPadType pad);
  static CardList GeneratePadDeck(const CardCounts& counts, const CardList& cards, CardDeckPadType pad);
  static CardList BuildDeck(const CardCounts& counts, const CardList& cards);

  // The lists of the ship editor and the ship catalogue, not sorted yet.
  static std::vector<ShipCardStruct> CurrentShipMovementCardsNonDisposable();
  static std::vector<ShipCardStruct> CurrentShipSpecialCardsNonDisposable();
  static std::vector<ShipCardStruct> CurrentShipLockedCardsNonDisposable();
  static std::vector<ShipCardStruct> DisposableCards();
  static std::vector<ShipCardStruct> InitialMovementCardsNonDisposableForShipType(ShipType type);
  static std::vector<ShipCardStruct> InitialSpecialCardsNonDisposableForShipType(ShipType type);

  // Copies. For a one-use card these all mean the shared deck, whichever ship is named.
  static int GetCardsInDeck(const CardTemplate& card, const ShipModel& ship);
  // Leaves it to the caller to mark the record for saving.
  static void AddCard(const CardTemplate& card, ShipModel& ship);
  // False when the deck has no copy.
  static bool DeleteCard(const CardTemplate& card, CardDeck& deck);
  // A one-use card was played.
  static void RemoveDisposableCard(const CardTemplate& card);

  // Trade. No more copies can be bought once the price table ends; the price then stays at its last entry.
  static bool CanBuyMore(const CardTemplate& card, const ShipModel& ship);
  static int64_t GetBuyPriceForCard(const CardTemplate& card, const ShipModel& ship);
  static int GetSellPriceForCard(const CardTemplate&) { return Constants::SELL_CARD_PRICE; }
  // Opens the store when gold is short.
  static bool BuyCard(const CardTemplate& card, ShipModel& ship);
  // At its need-more-gold panel.
  static void OpenStoreForGold();
  // Shows an alert when the ship cannot spare a movement card.
  static bool SellCard(const CardTemplate& card, ShipModel& ship);

  // Merging three copies of a special card into one of the next level. A card at the top level merges no more.
  static bool IsTopLevel(CardType type, const ShipModel& ship);
  static UpgradeLevelCardCosts GetUpgradeLevelCardCosts(CardType type, const ShipModel& ship);
  // The ship has the copies, whatever the gold.
  static bool CanMerge(const CardTemplate& card, const ShipModel& ship);
  // False, silently, without the copies or the gold.
  static bool UpgradeCard(const CardTemplate& card, ShipModel& ship);
  // Kinds of card with enough copies to merge, whatever the gold: the number on a ship's badge.
  static int GetUpgradableCards(const ShipModel& ship);
  static int GetAllShipsUpgradableCards();
  // Has the ship lists on screen redraw their badges.
  static void UpdateUpgradableCardsNotifications();

  static int AttributeValueForCardAndLevel(CardType type, int level);
  // What one more level adds.
  static int UpgradableValueCard(const CardTypeAttributesStruct& attributes);
  // On the current ship.
  static CardTypeAttributesStruct GetAttributesStructForCard(CardType type);

  // Uniform draws; null or empty when there is no candidate. A mega card is a one-use special card.
  static const CardTemplate* GetRandomSpecialCardType(int tier, bool disposable);
  static const CardTemplate* GetRandomSpecialCardType(int tier, bool disposable, ShipType shipType);
  static std::optional<CardType> GetRandomMegaCard(std::optional<int> tier = std::nullopt);
  // A card that two owned ships can use is listed twice, and so is drawn twice as often.
  static std::vector<ShipSpecialCard> GetSpecialCardsUnlockedShips();
  static std::optional<ShipSpecialCard> GetRandomSpecialCardTypeUnlockedShips();
};

}  // namespace core
