/*
 * Turns tuned chances and quantity formulas into box sizes, card tiers and reward contents. The
 * draws with explicit chances all end in RaffleGeneric, most of them through RaffleInOrder, which
 * numbers the outcomes from 1 and leaves 0 for an empty draw. The two content methods add what
 * they draw to the struct they are given and credit nothing to the player.
 */
#include "economy/raffles/raffle_controller.h"

#include <algorithm>

#include "core/cards/cards_controller.h"
#include "core/tuning/formula_parser.h"
#include "core/tuning/remote_variables.h"
#include "economy/raffles/loot_box_content_model.h"
#include "economy/raffles/raised_level_content.h"
#include "engine/base/random.h"

namespace economy {
namespace {

using core::CardsController;
using core::LootBoxSizeType;
using Remote = core::RemoteVariables;

// The harvester is built around its magnet, so it is sure to get the better one.
constexpr std::string_view HarvesterMagnetLevel = "5";
constexpr size_t CardsPerLevel = 2;

// Keyed from 1, in order.
int RaffleInOrder(std::initializer_list<float> probabilities) {
  // A chance of zero still uses up its key, so {0, 0.5} can answer 2 or 0 but not 1. Tiers and
  // sizes therefore keep their numbers when one of them is switched off.
  std::vector<Chance> table;
  for (const float probability : probabilities) table.push_back({static_cast<int>(table.size()) + 1, probability});
  return RaffleController::RaffleGeneric(table);
}

// Pastes the family name in front of ProbTier1 to ProbTier4, so a new family needs all four of
// those variables to compile.
#define RAFFLE_TIER(family) \
  RaffleInOrder(            \
      {Remote::family##ProbTier1, Remote::family##ProbTier2, Remote::family##ProbTier3, Remote::family##ProbTier4})

// A negative result counts as 0, so a formula cannot take currency away.
std::int64_t Quantity(std::string_view formula) {
  return std::max<std::int64_t>(core::FormulaParser::ParseQuantityFormula(formula), 0);
}

// A formula that gives 80 yields 50 cards, and one that gives -3 yields none.
std::int64_t CardCount(std::string_view formula) {
  return std::min<std::int64_t>(Quantity(formula), RaffleController::MostCardsInBox);
}

}  // namespace

// With chances 0.5 and 0.3 and 100 cells, the first key owns cells 0 to 49, the second 50 to 79,
// and the rest answer 0. Cell 65 becomes 15 after the first key and -15 after the second, so the
// second key wins.
int RaffleController::RaffleGeneric(const std::vector<Chance>& table, int precision) {
  int cell = engine::Random::Range(0, precision);
  for (const Chance& chance : table) {
    // Written so that a chance that is not a number is passed over too.
    if (!(chance.Probability > 0)) continue;
    // The cap at 1 keeps a huge chance from overflowing the conversion to int. A chance of 0.004
    // rounds down to no cells at 100 and is not drawn.
    cell -= static_cast<int>(std::min(chance.Probability, 1.f) * static_cast<float>(precision));
    if (cell < 0) return chance.Key;
  }
  return 0;
}

bool RaffleController::ShouldRaffle(float probability) { return RaffleInOrder({probability}) == 1; }

LootBoxSizeType RaffleController::RaffleLootBoxSize() {
  // The key is cast straight to the enum, so the order of these chances must follow the enum's
  // values from 1 up.
  return static_cast<LootBoxSizeType>(RaffleInOrder({Remote::BoxProbSmall, Remote::BoxProbMedium, Remote::BoxProbBig}));
}

int RaffleController::RaffleLootBoxesDisposableSpecialCardTier(LootBoxSizeType size) {
  switch (size) {
    case LootBoxSizeType::Small: return RAFFLE_TIER(DisposableSpecialCardSmallBox);
    case LootBoxSizeType::Medium: return RAFFLE_TIER(DisposableSpecialCardMediumBox);
    case LootBoxSizeType::Big: return RAFFLE_TIER(DisposableSpecialCardBigBox);
    default: return 0;
  }
}

int RaffleController::RaffleLootBoxesSpecialCardTier(LootBoxSizeType size) {
  switch (size) {
    case LootBoxSizeType::Small: return RAFFLE_TIER(SpecialCardSmallBox);
    case LootBoxSizeType::Medium: return RAFFLE_TIER(SpecialCardMediumBox);
    case LootBoxSizeType::Big: return RAFFLE_TIER(SpecialCardBigBox);
    default: return 0;
  }
}

int RaffleController::RaffleRaisedLevelSpecialCardTier() { return RAFFLE_TIER(SpecialCardRaisedLevel); }

void RaffleController::RaffleLootBoxItems(LootBoxContentModel& content) {
  core::LootBoxModel& box = *content.Model;
  content.GoldAmount += Quantity(box.SoftCurrencyBoxQuantity());
  content.DiamondAmount += Quantity(box.HardCurrencyBoxQuantity());

  // The count is of tries, not of cards: a draw that finds no card still uses up its turn, so the
  // loop ends even if none is found.
  for (auto left = CardCount(box.DisposableSpecialCardBoxQuantity()); left > 0; --left) {
    const int tier = RaffleLootBoxesDisposableSpecialCardTier(box.LootBoxSize());
    if (const auto* card = CardsController::GetRandomSpecialCardType(tier, true)) {
      content.DisposableSpecialCardArray.push_back(card);
    }
  }
  for (auto left = CardCount(box.SpecialCardBoxQuantity()); left > 0; --left) {
    if (const auto special = CardsController::GetRandomSpecialCardTypeUnlockedShips()) {
      // Both lists grow together, so the same index gives a card and its ship.
      content.SpecialCardArray.push_back(special->Card);
      content.SpecialCardShipTypeArray.push_back(special->ShipType);
    }
  }
}

void RaffleController::RaffleRaisedLevelContent(RaisedLevelContent& content, core::ShipType shipType,
                                                std::string_view level) {
  content.GoldAmount += Quantity(Remote::SoftCurrencyRaisedLevelQuantity);
  if (ShouldRaffle(Remote::HardCurrencyRaisedLevelProb)) {
    content.DiamondAmount += Quantity(Remote::HardCurrencyRaisedLevelQuantity);
  }

  // The level is compared as text. The magnet goes in before the loop below, which starts from the
  // list's size and so makes one draw here instead of two.
  if (shipType == core::ShipType::ShipTypeHarvester && level == HarvesterMagnetLevel) {
    content.SpecialCardArray.push_back(CardsController::GetCard(core::CardType::CardGoldMagnetMedium));
  }
  for (size_t drawn = content.SpecialCardArray.size(); drawn < CardsPerLevel; ++drawn) {
    const int tier = RaffleRaisedLevelSpecialCardTier();
    if (const auto* card = CardsController::GetRandomSpecialCardType(tier, false, shipType)) {
      content.SpecialCardArray.push_back(card);
    }
  }
}

}  // namespace economy
