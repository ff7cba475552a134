// CardsController: the catalogue, dealing, the lists of the ship screens and the random draws.
#include <algorithm>
#include <deque>
#include <iterator>

#include "core/cards/cards_controller.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "engine/base/random.h"

namespace core {
namespace {

using enum CardType;

// The cards of one direction have consecutive values, by length.
struct MoveFamily {
  // The one-cell card. The longer ones are reached by adding to its value, so the enum must number
  // a family without gaps.
  CardType Shortest;
  int Longest;
  CardDeckType Deck;
  CardDeckPadType Pad;
  // X and Z are the step for one cell, and are multiplied by the card's length.
  int X;
  int Z;
};

constexpr MoveFamily MoveFamilies[] = {
    {CardLeft1, 3, CardDeckType::horizontalDeck, CardDeckPadType::horizontalLeftDeck, -1, 0},
    {CardRight1, 3, CardDeckType::horizontalDeck, CardDeckPadType::horizontalRightDeck, 1, 0},
    {CardDown1, 4, CardDeckType::verticalDeck, CardDeckPadType::verticalDownDeck, 0, -1},
    {CardUp1, 5, CardDeckType::verticalDeck, CardDeckPadType::verticalUpDeck, 0, 1},
    {CardDiagonalLeft1, 3, CardDeckType::diagonalDeck, CardDeckPadType::diagonalLeftDeck, -1, 1},
    {CardDiagonalRight1, 3, CardDeckType::diagonalDeck, CardDeckPadType::diagonalRightDeck, 1, 1},
};

// Level-ups draw from all four tiers of a ship's own cards, so each ship must have a card in every tier.
constexpr std::pair<CardType, int> SpecialCardTiers[] = {
    // Fighter.
    {CardSimpleLaser, 1},
    {CardShotgunSmall, 1},
    {CardPulseLaser, 2},
    {CardGatlingGun, 3},
    {CardElectromagneticPulseSmall, 2},
    {CardAreaBombSmall, 4},
    // Bomber; the harvester has the double laser too.
    {CardDoubleLaser, 1},
    {CardGrenadeSmall, 1},
    {CardAsteroidCrusher, 2},
    {CardGuidedMissile, 2},
    {CardAreaBombMedium, 3},
    {CardShieldBig, 3},
    {CardChainEffectBomb, 4},
    // Harvester.
    {CardGoldMagnetMedium, 1},
    {CardKamikaze, 2},
    {CardElectromagneticPulseMedium, 2},
    {CardShieldMedium, 3},
    {CardAsteroidMiner, 3},
    {CardGoldMultiplier, 4},
    // Scout.
    {CardShieldSmall, 1},
    {CardGoldMagnetSmall, 1},
    {CardShotgunMedium, 2},
    {CardGrenadeMedium, 2},
    {CardElectromagneticPulseBig, 3},
    {CardElectrolisisPulse, 4},
};

// Boxes never draw from tier 1.
constexpr int LowestDisposableTier = 2;

// Builds the templates once and hands out pointers to them. `Cards` points into `_templates`, so a
// copied Catalogue would still point into the one it was copied from.
class Catalogue {
 public:
  Catalogue() {
    for (const MoveFamily& family : MoveFamilies) {
      for (int cells = 1; cells <= family.Longest; ++cells) {
        // For the up family, Shortest is 250; with cells = 3 the type is 252, CardUp3, and its
        // vector is (0, 0, 3).
        const CardType type{static_cast<int>(family.Shortest) + cells - 1};
        AddTwins({type, family.Deck, family.Pad, engine::Vec3(family.X * cells, 0, family.Z * cells)});
      }
    }
    for (const auto& [type, tier] : SpecialCardTiers) {
      AddTwins({type, CardDeckType::specialDeck, CardDeckPadType::specialDeck, {}, tier});
    }
  }

  CardList Cards;

 private:
  // Takes the card by value, so that after the regular card is stored the same copy can be turned
  // into its one-use twin. CardSimpleLaser (400, tier 1) also yields 1400 in tier 2, while
  // CardGatlingGun's twin keeps tier 3.
  void AddTwins(CardTemplate card) {
    Cards.push_back(&_templates.emplace_back(card));
    card.cardType = DisposableTwin(card.cardType);
    card.Tier = std::max(card.Tier, LowestDisposableTier);
    card.Disposable = true;
    Cards.push_back(&_templates.emplace_back(card));
  }

  // A deque, because `emplace_back` leaves the existing elements where they are. A vector would
  // move them as it grows and break the pointers in `Cards`.
  std::deque<CardTemplate> _templates;
};

// Keeps the order of `cards`, and copies pointers, not templates.
CardList Where(const CardList& cards, auto matches) {
  CardList kept;
  std::ranges::copy_if(cards, std::back_inserter(kept), [&](const CardTemplate* card) { return matches(*card); });
  return kept;
}

// Holds both twins of each special card; callers that want one kind filter again or rely on
// InfoOf.
CardList SpecialCards() { return CardsController::FilterCards(CardsController::AllCards(), CardDeckType::specialDeck); }

// Null when the card is not in that ship type's set. One-use cards never are.
const CardInfoStruct* InfoOf(const CardTemplate& card, ShipType type) {
  // Both `at` calls need an entry: each ship type must list the card's deck, even if that deck is
  // empty.
  const InitialCards& set = Constants::INITIAL_CARD_DECK_BY_SHIP_TYPE.at(type).at(card.cardDeck);
  const auto found = set.find(card.cardType);
  return found == set.end() ? nullptr : &found->second;
}

// Lists the cards of a ship type's set, each with the copies that `amount` gives it; nothing leaves a card out.
std::vector<ShipCardStruct> ListSet(const CardList& cards, ShipType type, ShipCardsItemType as, auto amount) {
  std::vector<ShipCardStruct> list;
  for (const CardTemplate* card : cards) {
    const CardInfoStruct* info = InfoOf(*card, type);
    if (!info) continue;
    // Nothing and 0 differ here: nothing drops the card, while 0 lists it with no copies, as the
    // locked cards need.
    if (const std::optional<int> copies = amount(*card, *info)) list.push_back({card, *copies, info->Order, as});
  }
  return list;
}

std::optional<int> IfAny(int copies) { return copies > 0 ? std::optional(copies) : std::nullopt; }

std::optional<int> OwnedCopies(const CardTemplate& card, const CardInfoStruct&) {
  return IfAny(CardsController::GetCardsInDeck(card, CurrentShip()));
}

// An empty list is caught here, so Pick is given at least one card.
const CardTemplate* Draw(const CardList& cards) { return cards.empty() ? nullptr : engine::Random::Pick(cards); }

}  // namespace

// Built on the first call and never changed after, so the returned reference and the pointers in
// it stay valid while the program runs.
const CardList& CardsController::AllCards() {
  static const Catalogue catalogue;
  return catalogue.Cards;
}

CardList CardsController::AllMovementNonDisposableCards() {
  return Where(AllCards(), [](const CardTemplate& card) { return !card.IsSpecial() && !card.Disposable; });
}

// Searches the list from the front. Every enumerator of CardType has an entry, so null means a
// number that is no known card.
const CardTemplate* CardsController::GetCard(CardType type) {
  const auto found = std::ranges::find(AllCards(), type, &CardTemplate::cardType);
  return found == AllCards().end() ? nullptr : *found;
}

// The argument's type picks the overload. The scoped enums do not turn into bool, but a lone int
// would, and would then filter by one-use instead of by tier.
CardList CardsController::FilterCards(const CardList& cards, bool disposable) {
  return Where(cards, [=](const CardTemplate& card) { return card.Disposable == disposable; });
}

CardList CardsController::FilterCards(const CardList& cards, int tier, bool disposable) {
  return Where(cards, [=](const CardTemplate& card) { return card.Tier == tier && card.Disposable == disposable; });
}

CardList CardsController::FilterCards(const CardList& cards, CardDeckType deck) {
  return Where(cards, [=](const CardTemplate& card) { return card.cardDeck == deck; });
}

CardList CardsController::FilterCards(const CardList& cards, CardDeckPadType pad) {
  return Where(cards, [=](const CardTemplate& card) { return card.CardDeckPad == pad; });
}

std::string CardsController::ShipTypeForSpecialCard(const CardTemplate& card) {
  std::string names;
  for (const auto& [type, set] : Constants::INITIAL_CARD_DECK_BY_SHIP_TYPE) {
    // The ship sets hold regular cards, so a one-use card is looked up by its twin and names the
    // same ships.
    if (!set.at(CardDeckType::specialDeck).contains(RegularTwin(card.cardType))) continue;
    names += (names.empty() ? "" : ", ") + Tr(EnumName(type));
  }
  return names;
}

CardCounts CardsController::ParseInitialCardDeck(const InitialCards& cards, std::optional<int> forcedCount) {
  CardCounts counts;
  for (const auto& [type, info] : cards) {
    // A forced count applies to every card in the set, also to those with Amount 0. Without one,
    // cards with Amount 0 get no entry.
    if (forcedCount || info.Amount > 0) counts[type] = forcedCount.value_or(info.Amount);
  }
  return counts;
}

CardList CardsController::DealPad(const ShipModel& ship, CardDeckPadType pad) {
  CardCounts counts;
  // The pad's filter returns both twins, so the ship's own copies and the player's one-use copies
  // are dealt into the same stack.
  for (const CardTemplate* card : FilterCards(AllCards(), pad)) counts[card->cardType] = GetCardsInDeck(*card, ship);
  return GeneratePadDeck(counts, AllCards(), pad);
}

CardList CardsController::BuildDeckTutorial(CardDeckPadType pad) {
  CardList deck;
  // The order of the tutorial list is kept; unlike GeneratePadDeck, nothing is shuffled.
  std::ranges::transform(Constants::TUTORIAL_DECK.at(pad), std::back_inserter(deck), GetCard);
  return deck;
}

CardList CardsController::GeneratePadDeck(const CardCounts& counts, const CardList& cards, CardDeckPadType pad) {
  // Filtering by pad first means that counts for cards of other pads are ignored.
  CardList deck = BuildDeck(counts, FilterCards(cards, pad));
  engine::Random::Shuffle(deck);
  return deck;
}

// Repeats a card's pointer once per copy: with CardUp1 at 2 and CardUp2 at 0, the deck is CardUp1
// twice. Counts must not be negative, as `insert` takes them as a size.
CardList CardsController::BuildDeck(const CardCounts& counts, const CardList& cards) {
  CardList deck;
  for (const CardTemplate* card : cards) {
    if (const auto count = counts.find(card->cardType); count != counts.end())
      deck.insert(deck.end(), count->second, card);
  }
  return deck;
}

std::vector<ShipCardStruct> CardsController::CurrentShipMovementCardsNonDisposable() {
  // ListSet goes by the ship type's set, so an owned card outside that set is not listed.
  return ListSet(AllMovementNonDisposableCards(), CurrentShip().Type, ShipCardsItemType::Movement, OwnedCopies);
}

std::vector<ShipCardStruct> CardsController::CurrentShipSpecialCardsNonDisposable() {
  return ListSet(SpecialCards(), CurrentShip().Type, ShipCardsItemType::Special, OwnedCopies);
}

std::vector<ShipCardStruct> CardsController::CurrentShipLockedCardsNonDisposable() {
  return ListSet(SpecialCards(), CurrentShip().Type, ShipCardsItemType::Locked, [](const auto& card, const auto& info) {
    // The reverse of OwnedCopies: a special card of the ship's set is either in the owned list or
    // in this one, never in both.
    return OwnedCopies(card, info) ? std::nullopt : std::optional(0);
  });
}

// ListSet cannot serve here, since one-use cards are in no ship's set. They have no Order either,
// so the type's value stands in: 1101 comes before 1400.
std::vector<ShipCardStruct> CardsController::DisposableCards() {
  std::vector<ShipCardStruct> list;
  for (const CardTemplate* card : FilterCards(AllCards(), true)) {
    const int copies = GetCardsInDeck(*card, CurrentShip());
    if (copies > 0) list.push_back({card, copies, static_cast<int>(card->cardType), ShipCardsItemType::OneUse});
  }
  return list;
}

std::vector<ShipCardStruct> CardsController::InitialMovementCardsNonDisposableForShipType(ShipType type) {
  // Cards that the set knows but the ship starts without have Amount 0 and are left out.
  return ListSet(AllMovementNonDisposableCards(), type, ShipCardsItemType::Movement,
                 [](const auto&, const CardInfoStruct& info) { return IfAny(info.Amount); });
}

std::vector<ShipCardStruct> CardsController::InitialSpecialCardsNonDisposableForShipType(ShipType type) {
  // Shows one copy of each special card in the set, whatever its Amount, so that also those the
  // ship does not start with appear.
  return ListSet(SpecialCards(), type, ShipCardsItemType::Special, [](const auto&, const auto&) { return 1; });
}

// Null when no card fits. Tier 1 with `disposable` true never fits, since one-use twins start at
// tier 2.
const CardTemplate* CardsController::GetRandomSpecialCardType(int tier, bool disposable) {
  return Draw(FilterCards(SpecialCards(), tier, disposable));
}

const CardTemplate* CardsController::GetRandomSpecialCardType(int tier, bool disposable, ShipType shipType) {
  // InfoOf knows regular cards only, so asking for one-use cards of a ship type gives null.
  return Draw(Where(FilterCards(SpecialCards(), tier, disposable),
                    [=](const CardTemplate& card) { return InfoOf(card, shipType) != nullptr; }));
}

std::optional<CardType> CardsController::GetRandomMegaCard(std::optional<int> tier) {
  // Without a tier the draw is over the one-use specials of all tiers together. Tier 1 gives no
  // card.
  const CardTemplate* card = tier ? GetRandomSpecialCardType(*tier, true) : Draw(FilterCards(SpecialCards(), true));
  return card ? std::optional(card->cardType) : std::nullopt;
}

// One pair for each special card and each of the player's ships whose set has it; copies owned
// play no part. With a bomber and a harvester, the double laser gives two pairs.
std::vector<ShipSpecialCard> CardsController::GetSpecialCardsUnlockedShips() {
  std::vector<ShipSpecialCard> pairs;
  for (const CardTemplate* card : SpecialCards()) {
    for (const auto& ship : Record().AllShips) {
      if (InfoOf(*card, ship->Type)) pairs.push_back({card, ship->Type});
    }
  }
  return pairs;
}

std::optional<ShipSpecialCard> CardsController::GetRandomSpecialCardTypeUnlockedShips() {
  const auto pairs = GetSpecialCardsUnlockedShips();
  // The draw is over pairs, so a card that two ships share is in it twice.
  return pairs.empty() ? std::nullopt : std::optional(engine::Random::Pick(pairs));
}

}  // namespace core
