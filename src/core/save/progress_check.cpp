/*
 * Holds a record to limits within which the game can compute with it, and supplies the entries it
 * may lack. Filling and checking walk the same parts: the ships, then the disposable deck and the
 * warehouse. Filling leaves what is present alone, and checking throws through Require at the
 * first value out of bounds. A caller that fills first, as ByteArrayToProgress does, has absent
 * entries supplied instead of refused.
 */
#include "core/save/progress_check.h"

#include <algorithm>

#include "core/progress/progress.h"
#include "core/save/nrbf_format.h"

namespace core {
namespace {

// Far beyond anything play can reach, but small enough to be dealt, drawn and summed.
constexpr int MaxCopies = 100'000;
constexpr int MaxAttributeValue = 10'000;
constexpr int MaxEnergy = 10'000;
constexpr double MaxSecondsPerEnergyPoint = 24 * 60 * 60;
// This is an eighth of the range of int64_t, so up to seven such amounts can be summed without
// overflow.
constexpr int64_t MaxAmount = int64_t{1} << 60;

// Both ends belong to the range. A NaN fails both comparisons and so counts as outside.
bool Within(auto value, auto low, auto high) { return value >= low && value <= high; }

void CheckDeck(const CardDeck& deck) {
  // The keys of a deck are distinct and the reader admits named ones only, so equal counts mean
  // that no type is absent.
  Require(deck.size() == Enumerators(CardDeckType{}).size(), "a deck is missing");
  for (const auto& [type, counts] : deck) {
    for (const auto& [card, copies] : counts) Require(Within(copies, 0, MaxCopies), "impossible number of cards");
  }
}

void CheckAttributes(const CardAttributes& attributes) {
  // The loop follows the table and not the record, or a card absent from the record would go
  // unnoticed.
  for (const auto& [card, base] : Constants::CARD_TYPE_ATTRIBUTES) {
    const auto found = attributes.find(card);
    Require(found != attributes.end(), "a card has no attributes");
    Require(Within(found->second.Level, 1, Constants::MAX_LEVEL), "impossible card level");
    Require(Within(found->second.Value, 0, MaxAttributeValue), "impossible card value");
  }
}

void CheckEnergy(const ShipEnergyModel* energy) {
  Require(energy != nullptr, "a ship has no energy");
  // The current energy is held to the general limit and not to the ship's own maximum, so 12
  // points of 10 pass.
  Require(Within(energy->MaxEnergy(), 1, MaxEnergy) && Within(energy->CurrentEnergy(), 0, MaxEnergy),
          "impossible energy");
  // The lower bound of 1 also keeps zero from becoming a divisor.
  Require(Within(energy->SecondsPerPoint(), 1, MaxSecondsPerEnergyPoint), "impossible energy refill time");
}

void CheckShip(const ShipModel& ship) {
  Require(Within(ship.Level, 1, Constants::MAX_LEVEL), "impossible ship level");
  Require(Within(ship.Experience, 0, MaxAmount), "impossible experience");
  CheckDeck(ship.ShipDeck.FullDeck);
  CheckAttributes(ship.ShipDeck.DeckAttributes);
  CheckEnergy(ship.Energy.get());
}

// The deck types that `deck` lacks get what `start` gives them: no cards for a type that it does not list.
void FillDeck(CardDeck& deck, const std::map<CardDeckType, InitialCards>& start) {
  for (const CardDeckType type : EnumValues<CardDeckType>()) {
    if (deck.contains(type)) continue;
    // This makes the entry even when `start` has nothing for the type, because CheckDeck counts
    // entries and accepts empty ones.
    CardCounts& counts = deck[type];
    if (const auto found = start.find(type); found != start.end()) {
      for (const auto& [card, info] : found->second) {
        if (info.Amount > 0) counts[card] = info.Amount;
      }
    }
  }
}

// The reader needs nothing but the tables, and no clock: a missing energy is full as of the record's last save.
void FillShip(ShipModel& ship, engine::DateTime saved) {
  ShipDeckModel& deck = ship.ShipDeck;
  FillDeck(deck.FullDeck, Constants::INITIAL_CARD_DECK_BY_SHIP_TYPE.at(ship.Type));
  // try_emplace leaves a card's attributes as they are when the record has them, so upgraded cards
  // keep their level.
  for (const auto& [card, base] : Constants::CARD_TYPE_ATTRIBUTES) deck.DeckAttributes.try_emplace(card, base);
  if (!ship.Energy) ship.Energy = ShipEnergyModel::DefaultEnergy(saved);
}

}  // namespace

void FillMissingEntries(Progress& progress) {
  for (const auto& ship : progress.AllShips) FillShip(*ship, progress.LastUpdatedOn);
  FillDeck(progress.DisposableDeck, {});
  for (auto& slot : progress.wareHouse) {
    // Each slot gets a box of its own, so that a change to one does not show in another.
    if (!slot) slot = std::make_shared<LootBoxModel>();
  }
}

void CheckPlayable(const Progress& progress) {
  Require(!progress.AllShips.empty(), "no ships");
  for (const auto& ship : progress.AllShips) CheckShip(*ship);
  CheckDeck(progress.DisposableDeck);
  Require(std::ranges::count(progress.wareHouse, nullptr) == 0, "no warehouse");
  // The size is taken as signed, so a negative quality compares as negative and fails. With 3
  // names, 0 to 2 pass.
  Require(Within(progress.Quality, 0, std::ssize(Constants::QUALITY_NAMES) - 1), "impossible quality level");
  Require(Within(progress.TotalGoldAmount, -MaxAmount, MaxAmount), "impossible gold");
  Require(Within(progress.totalDiamondAmount, -MaxAmount, MaxAmount), "impossible diamonds");
}

}  // namespace core
