// CardsController: counting, buying, selling and merging copies.
#include <algorithm>

#include "core/audio/haptic_controller.h"
#include "core/cards/cards_controller.h"
#include "core/flow/scene_controller.h"
#include "core/helpers/utils.h"
#include "core/hub/game.h"
#include "core/progress/progress.h"
#include "economy/quests/challenge_controller.h"
#include "economy/store/store_script.h"
#include "frontend/home/new_home_controller.h"
#include "frontend/story/level_begin_script.h"
#include "frontend/tutorials/edit_ships_tutorial_script.h"
#include "online/analytics/analytics_controller.h"

namespace core {
namespace {

// How much one level adds to a card whose attribute is Shots; other attributes grow by 1.
constexpr int ShotsPerLevel = 5;
// A ship keeps at least one copy of every movement card it has had.
constexpr int MinimumMovementCopies = 1;

// One-use copies are counted in a single deck shared by all ships, regular ones in the ship's own
// deck. It is a template so that a const ship gives a const deck and a mutable ship one that can
// be changed.
template <class Ship>
auto& DeckOf(const CardTemplate& card, Ship& ship) {
  return card.Disposable ? Record().DisposableDeck : ship.ShipDeck.FullDeck;
}

// The text key of why the ship cannot spare one of its `copies`, or null.
const char* ReasonToKeep(const CardTemplate& card, const ShipModel& ship, int copies) {
  if (card.Disposable || card.IsSpecial()) return nullptr;
  const InitialCards& set = Constants::INITIAL_CARD_DECK_BY_SHIP_TYPE.at(ship.Type).at(card.cardDeck);
  // With a starting Amount of 3, the third copy cannot go but a fourth can. This test comes before
  // the general minimum, so it decides which text is shown when both apply.
  if (set.contains(card.cardType) && copies <= set.at(card.cardType).Amount) return "ModalAlertInitialAmountText";
  return copies <= MinimumMovementCopies ? "ModalAlertMinimumText" : nullptr;
}

}  // namespace

int CardsController::GetCardsInDeck(const CardTemplate& card, const ShipModel& ship) {
  const CardCounts& counts = DeckOf(card, ship).at(card.cardDeck);
  // Uses `find`, so that asking about a card adds no entry for it; a missing entry reads as 0.
  const auto found = counts.find(card.cardType);
  return found == counts.end() ? 0 : found->second;
}

void CardsController::AddCard(const CardTemplate& card, ShipModel& ship) {
  CardCounts& counts = DeckOf(card, ship).at(card.cardDeck);
  ++counts[card.cardType];
  // The rest concerns regular special cards only: the challenge follows them, and no other card
  // can be merged.
  if (card.Disposable || !card.IsSpecial()) return;
  // The size is the number of kinds with an entry, not the number of copies.
  economy::ChallengeController::Perform(ChallengeType::UnlockAllShipCards, static_cast<int>(ship.Type),
                                        static_cast<int>(counts.size()));
  UpdateUpgradableCardsNotifications();
}

bool CardsController::DeleteCard(const CardTemplate& card, CardDeck& deck) {
  CardCounts& counts = deck.at(card.cardDeck);
  const auto found = counts.find(card.cardType);
  if (found == counts.end() || found->second == 0) return false;
  // The entry stays in the map even at 0, which is why the test above looks at the count as well.
  --found->second;
  return true;
}

void CardsController::RemoveDisposableCard(const CardTemplate& card) {
  // Saves only if a copy was really taken.
  if (DeleteCard(card, Record().DisposableDeck)) Persist();
}

bool CardsController::CanBuyMore(const CardTemplate& card, const ShipModel& ship) {
  // MAX_LEVEL limits the copies of a card as well as its level.
  return GetCardsInDeck(card, ship) < Constants::MAX_LEVEL;
}

int64_t CardsController::GetBuyPriceForCard(const CardTemplate& card, const ShipModel& ship) {
  if (frontend::EditShipsTutorialScript::FreeCardWaits() && card.IsTutorialCard(ship)) return 0;
  // The price depends on which copy this would be: with 2 owned, entry 3 is read. The minimum
  // keeps the index in the table once the limit is reached.
  return Constants::BUY_CARD_COST[std::min(GetCardsInDeck(card, ship) + 1, Constants::MAX_LEVEL)];
}

bool CardsController::BuyCard(const CardTemplate& card, ShipModel& ship) {
  if (!CanBuyMore(card, ship)) {
    HapticController::Warning();
    return false;
  }
  // Read before AddCard, because one more copy changes the price. Nothing is altered until both
  // the limit and the gold have been checked.
  const int64_t price = GetBuyPriceForCard(card, ship);
  if (Record().TotalGoldAmount < price) {
    HapticController::Warning();
    OpenStoreForGold();
    return false;
  }
  HapticController::Success();
  Record().TotalGoldAmount -= price;
  AddCard(card, ship);
  // The tutorial's free card is not counted as a purchase.
  if (price > 0) online::AnalyticsController::CountAndSend("Buy Card", Record().TotalCardsPurchased);
  PersistNow();
  return true;
}

void CardsController::OpenStoreForGold() {
  // The panel of a daily deal offers its merge over the store, which cannot open a second time.
  if (Scenes().IsLoaded(Overlay::Store)) {
    Utils::ShowAlert(Tr("GoldText"), Tr("ModalAlertNotEnoughGoldText"), Tr("AcceptButton"));
    return;
  }
  Scenes().LoadStore([](economy::StoreScript& store) { store.ShowYouNeedMoreGold(); });
}

bool CardsController::SellCard(const CardTemplate& card, ShipModel& ship) {
  if (const char* reason = ReasonToKeep(card, ship, GetCardsInDeck(card, ship))) {
    HapticController::Warning();
    Utils::ShowAlert(Tr("ProblemAlertTitle"), Tr(reason), Tr("AcceptButton"));
    return false;
  }
  // The gold is paid only after a copy has been removed, so a card with no copies earns nothing.
  if (!DeleteCard(card, DeckOf(card, ship))) return false;
  Record().TotalGoldAmount += GetSellPriceForCard(card);
  PersistNow();
  return true;
}

bool CardsController::IsTopLevel(CardType type, const ShipModel& ship) {
  return ship.ShipDeck.DeckAttributes.at(type).Level >= Constants::MAX_LEVEL;
}

UpgradeLevelCardCosts CardsController::GetUpgradeLevelCardCosts(CardType type, const ShipModel& ship) {
  // At level 1 this is the price of level 2. At the top level it stays at the last price, so a
  // screen can still ask.
  const int nextLevel = std::min(ship.ShipDeck.DeckAttributes.at(type).Level + 1, Constants::MAX_LEVEL);
  return {Constants::CARD_LEVEL_UPGRADE_CARDS_COST, Constants::MERGE_CARDS_COST.at(nextLevel)};
}

bool CardsController::CanMerge(const CardTemplate& card, const ShipModel& ship) {
  // The order matters: IsTopLevel reads the ship's attributes with `at`, so only regular special
  // cards may get that far.
  return card.IsSpecial() && !card.Disposable && !IsTopLevel(card.cardType, ship) &&
         GetCardsInDeck(card, ship) >= Constants::CARD_LEVEL_UPGRADE_CARDS_COST;
}

bool CardsController::UpgradeCard(const CardTemplate& card, ShipModel& ship) {
  if (!CanMerge(card, ship)) return false;
  // Read before the level goes up, as the price is that of the next level.
  const UpgradeLevelCardCosts costs = GetUpgradeLevelCardCosts(card.cardType, ship);
  if (Record().TotalGoldAmount < costs.Gold) return false;

  // If a merge took 3 cards, a ship with 5 would keep 3: two are used up and the third is the
  // improved one.
  ship.ShipDeck.FullDeck.at(card.cardDeck).at(card.cardType) -= costs.Cards - 1;  // the merged card stays
  CardTypeAttributesStruct& attributes = ship.ShipDeck.DeckAttributes.at(card.cardType);
  attributes.Value += UpgradableValueCard(attributes);
  ++attributes.Level;
  Record().TotalGoldAmount -= costs.Gold;
  PersistNow();
  // Comes last, so the ship lists are set up from the new counts and level.
  UpdateUpgradableCardsNotifications();
  return true;
}

int CardsController::GetUpgradableCards(const ShipModel& ship) {
  return static_cast<int>(
      std::ranges::count_if(AllCards(), [&](const CardTemplate* card) { return CanMerge(*card, ship); }));
}

int CardsController::GetAllShipsUpgradableCards() {
  int total = 0;
  for (const auto& ship : Record().AllShips) total += GetUpgradableCards(*ship);
  return total;
}

void CardsController::UpdateUpgradableCardsNotifications() {
  // Either screen may be absent, and is then skipped.
  if (auto* home = frontend::NewHomeController::Find()) home->SetupShipList();
  using frontend::LevelBeginScript;
  if (auto* briefing = engine::Find<LevelBeginScript>(LevelBeginScript::ObjectName)) briefing->SetupShipList();
}

int CardsController::AttributeValueForCardAndLevel(CardType type, int level) {
  const CardTypeAttributesStruct& base = Constants::CARD_TYPE_ATTRIBUTES.at(type);
  // With a base of 10 shots at level 1, level 3 gives 10 + 5 * 2 = 20. A level below the base
  // gives the base value. UpgradeCard adds the same step one level at a time, so both must use
  // UpgradableValueCard to agree.
  return base.Value + UpgradableValueCard(base) * std::max(level - base.Level, 0);
}

int CardsController::UpgradableValueCard(const CardTypeAttributesStruct& attributes) {
  return attributes.Attribute == CardAttributeType::Shots ? ShotsPerLevel : 1;
}

CardTypeAttributesStruct CardsController::GetAttributesStructForCard(CardType type) {
  // `type` must be in the catalogue. A movement card gives an empty struct.
  return GetCard(type)->Attributes(CurrentShip());
}

}  // namespace core
