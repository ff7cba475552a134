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
constexpr int64_t MaxAmount = int64_t{1} << 60;

bool Within(auto value, auto low, auto high) { return value >= low && value <= high; }

void CheckDeck(const CardDeck& deck) {
  Require(deck.size() == Enumerators(CardDeckType{}).size(), "a deck is missing");
  for (const auto& [type, counts] : deck) {
    for (const auto& [card, copies] : counts) Require(Within(copies, 0, MaxCopies), "impossible number of cards");
  }
}

void CheckAttributes(const CardAttributes& attributes) {
  for (const auto& [card, base] : Constants::CARD_TYPE_ATTRIBUTES) {
    const auto found = attributes.find(card);
    Require(found != attributes.end(), "a card has no attributes");
    Require(Within(found->second.Level, 1, Constants::MAX_LEVEL), "impossible card level");
    Require(Within(found->second.Value, 0, MaxAttributeValue), "impossible card value");
  }
}

void CheckEnergy(const ShipEnergyModel* energy) {
  Require(energy != nullptr, "a ship has no energy");
  Require(Within(energy->MaxEnergy(), 1, MaxEnergy) && Within(energy->CurrentEnergy(), 0, MaxEnergy),
          "impossible energy");
  Require(Within(energy->SecondsPerPoint(), 1, MaxSecondsPerEnergyPoint), "impossible energy refill time");
}

void CheckShip(const ShipModel& ship) {
  Require(Within(ship.Level, 1, Constants::MAX_LEVEL), "impossible ship level");
  Require(Within(ship.Experience, 0, MaxAmount), "impossible experience");
  CheckDeck(ship.ShipDeck.FullDeck);
  CheckAttributes(ship.ShipDeck.DeckAttributes);
  CheckEnergy(ship.Energy.get());
}

}  // namespace

void CheckPlayable(const Progress& progress) {
  Require(!progress.AllShips.empty(), "no ships");
  for (const auto& ship : progress.AllShips) CheckShip(*ship);
  CheckDeck(progress.DisposableDeck);
  Require(std::ranges::count(progress.wareHouse, nullptr) == 0, "no warehouse");
  Require(Within(progress.Quality, 0, std::ssize(Constants::QUALITY_NAMES) - 1), "impossible quality level");
  Require(Within(progress.TotalGoldAmount, -MaxAmount, MaxAmount), "impossible gold");
  Require(Within(progress.totalDiamondAmount, -MaxAmount, MaxAmount), "impossible diamonds");
}

}  // namespace core
