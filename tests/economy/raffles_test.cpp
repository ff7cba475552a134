/*
 * Draws the contents of boxes and of level rewards many times over and holds them to shares,
 * ranges and upper bounds. The chances, and the formulas for the amounts, are static values in
 * `RemoteVariables`, which a test overwrites before it draws. Faulty values are as much the
 * subject as good ones: whatever they hold, a draw has to end, give no negative amount and keep
 * its lists of cards short.
 */
#include <cmath>
#include <set>

#include "core/tuning/remote_variables.h"
#include "economy/raffles/loot_box_content_model.h"
#include "economy/raffles/raffle_controller.h"
#include "economy/raffles/raised_level_content.h"
#include "support/hub_test.h"

namespace tests {
namespace {

using core::LootBoxSizeType;
using core::ShipType;
using economy::RaffleController;
using Remote = core::RemoteVariables;

class Raffles : public HubTest {
 protected:
  static economy::LootBoxContentModel Open(LootBoxSizeType size) {
    const auto box = std::make_shared<core::LootBoxModel>();
    box->placeholder = false;
    box->lootBoxSize = size;
    return economy::LootBoxContentModel::ContentFromModel(box);
  }
};

TEST_F(Raffles, KeysGetTheirShareOfTheCellsWhateverTheTableAddsUpTo) {
  // Rows are served in order until the 100 cells are gone: 0.7, 0.5 and 0.2 become 70, 30 and 0.
  // Cells left over go to key 0, as 10 do after 0.5 and 0.4. Negative chances and NAN count as
  // nothing, INFINITY takes everything, and 0.009 is less than one whole cell, so it gets none.
  const struct {
    std::vector<economy::Chance> Table;
    std::array<int, 4> Percent;  // by key, from 0
  } cases[] = {
      {{{1, 0.5f}, {2, 0.3f}, {3, 0.2f}}, {0, 50, 30, 20}},
      {{{3, 0.5f}, {1, 0.4f}}, {10, 40, 0, 50}},
      {{{1, 0.7f}, {2, 0.5f}, {3, 0.2f}}, {0, 70, 30, 0}},
      {{{1, 0.009f}, {2, 0.5f}}, {50, 0, 50, 0}},
      {{{1, -3}, {2, NAN}, {3, 0.25f}}, {75, 0, 0, 25}},
      {{{1, INFINITY}, {2, 1e30f}}, {0, 100, 0, 0}},
      {{}, {100, 0, 0, 0}},
  };
  for (const auto& [table, percent] : cases) {
    std::array<int, 4> hits{};
    for (int draw = 0; draw < 10'000; ++draw) ++hits.at(RaffleController::RaffleGeneric(table));
    for (size_t key = 0; key < hits.size(); ++key) {
      // Hits out of 10,000 divided by 100 are percent. At a share of 50 the standard deviation is
      // 0.5 points, so a margin of 2 is four of them and a failure by bad luck is rare. A share of
      // 0 has no margin: not one draw may hit it.
      EXPECT_NEAR(hits[key] / 100.0, percent[key], percent[key] == 0 ? 0 : 2) << testing::PrintToString(percent);
    }
  }
}

TEST_F(Raffles, ABigBoxHoldsWhatItsFormulasSay) {
  std::set<int> tiers;
  for (int draw = 0; draw < 100; ++draw) {
    const auto content = Open(LootBoxSizeType::Big);
    EXPECT_THAT(content.GoldAmount, testing::AllOf(testing::Ge(800), testing::Lt(1200)));
    EXPECT_THAT(content.DiamondAmount, testing::AnyOf(4, 5));
    EXPECT_THAT(content.DisposableSpecialCardArray.size(), testing::AnyOf(4u, 5u));
    EXPECT_EQ(content.SpecialCardArray.size(), 2u);
    EXPECT_EQ(content.SpecialCardShipTypeArray, std::vector(2, ShipType::ShipTypeFighter));
    for (const auto* card : content.DisposableSpecialCardArray) {
      EXPECT_TRUE(card->Disposable && card->IsSpecial());
      tiers.insert(card->Tier);
    }
  }
  // Each of the tiers 2 to 4 has to turn up among the 400 or more cards, and tier 1 not once.
  EXPECT_THAT(tiers, testing::ElementsAre(2, 3, 4));
}

TEST_F(Raffles, FaultyRemoteValuesGiveNothingOrABoundedAmount) {
  // The negative result and the word both come out as 0, while 2E9 is cut down to
  // `MostCardsInBox`.
  Remote::SoftCurrencySmallBoxQuantity = "(-90R-10)";
  Remote::HardCurrencySmallBoxQuantity = "lots";
  Remote::DisposableSpecialCardSmallBoxQuantity = "2E9";
  Remote::SpecialCardSmallBoxQuantity = "(R)";
  const auto content = Open(LootBoxSizeType::Small);
  EXPECT_EQ(content.GoldAmount, 0);
  EXPECT_EQ(content.DiamondAmount, 0);
  EXPECT_EQ(std::ssize(content.DisposableSpecialCardArray), RaffleController::MostCardsInBox);
  EXPECT_TRUE(content.SpecialCardArray.empty());

  Remote::BoxProbSmall = Remote::BoxProbMedium = Remote::BoxProbBig = NAN;
  EXPECT_EQ(Open(LootBoxSizeType::None).GoldAmount, 0);
}

TEST_F(Raffles, NoRemoteValueStopsADrawOrGivesLessThanNothing) {
// Pastes the family's name into its four tier members and gives their addresses, so that the loops
// below can write to the live values.
#define TIERS(family) \
  &Remote::family##ProbTier1, &Remote::family##ProbTier2, &Remote::family##ProbTier3, &Remote::family##ProbTier4
#define SIZES(kind) &Remote::kind##SmallBoxQuantity, &Remote::kind##MediumBoxQuantity, &Remote::kind##BigBoxQuantity
  float* const chances[] = {&Remote::BoxProbSmall,
                            &Remote::BoxProbMedium,
                            &Remote::BoxProbBig,
                            &Remote::HardCurrencyRaisedLevelProb,
                            &Remote::SpecialCardRaisedLevelProb,
                            TIERS(DisposableSpecialCardSmallBox),
                            TIERS(DisposableSpecialCardMediumBox),
                            TIERS(DisposableSpecialCardBigBox),
                            TIERS(SpecialCardSmallBox),
                            TIERS(SpecialCardMediumBox),
                            TIERS(SpecialCardBigBox),
                            TIERS(SpecialCardRaisedLevel)};
  std::string* const formulas[] = {SIZES(SoftCurrency),
                                   SIZES(HardCurrency),
                                   SIZES(DisposableSpecialCard),
                                   SIZES(SpecialCard),
                                   &Remote::SoftCurrencyRaisedLevelQuantity,
                                   &Remote::HardCurrencyRaisedLevelQuantity};
#undef TIERS
#undef SIZES
  // Negative, not numbers, malformed, and too big for their type.
  const std::string_view badFormulas[] = {"-7",  "(-90R-10)", "-5X3", "lots",         "",           "(R)",  "5R2",
                                          "1R",  "PPP",       "XRX",  "((((",         "1E-3",       "0x10", "1.5R3",
                                          "NaN", "\xff\xfe",  "9E99", "1E4294967295", "3000000000", "2E9",  "2E9P2E9"};
  const float badChances[] = {-1, NAN, INFINITY, -INFINITY, 0, 1e30f};

  // 21 formulas with 6 chances make 126 rounds. In each round one formula and one chance go into
  // all the listed values at once, and then every size of box and every ship draws from them.
  for (const std::string_view formula : badFormulas) {
    for (const float chance : badChances) {
      SCOPED_TRACE(testing::Message() << '"' << formula << "\" with chances of " << chance);
      for (std::string* value : formulas) *value = formula;
      for (float* value : chances) *value = chance;

      EXPECT_THAT(RaffleController::RaffleLootBoxSize(), testing::AnyOf(LootBoxSizeType::None, LootBoxSizeType::Small,
                                                                        LootBoxSizeType::Medium, LootBoxSizeType::Big));
      for (const auto size : core::EnumValues<LootBoxSizeType>()) {
        const auto content = Open(size);
        EXPECT_GE(content.GoldAmount, 0);
        EXPECT_GE(content.DiamondAmount, 0);
        // Without this limit 2E9, which fits an int, would ask for two billion cards.
        EXPECT_LE(std::ssize(content.DisposableSpecialCardArray), RaffleController::MostCardsInBox);
        EXPECT_LE(std::ssize(content.SpecialCardArray), RaffleController::MostCardsInBox);
        EXPECT_THAT(content.DisposableSpecialCardArray, testing::Each(testing::NotNull()));
        EXPECT_THAT(content.SpecialCardArray, testing::Each(testing::NotNull()));
      }
      for (const auto ship : core::EnumValues<ShipType>()) {
        const auto content = economy::RaisedLevelContent::RaffleContent(ship, "5");
        EXPECT_GE(content.GoldAmount, 0);
        EXPECT_GE(content.DiamondAmount, 0);
        EXPECT_LE(content.SpecialCardArray.size(), 2u);
        EXPECT_THAT(content.SpecialCardArray, testing::Each(testing::NotNull()));
      }
    }
  }
}

TEST_F(Raffles, ALevelGivesTwoCardsAndOnlyTheHarvestersFifthPromisesTheMagnet) {
  const auto alwaysMagnet = [](ShipType ship, const char* level) {
    bool always = true;
    for (int draw = 0; draw < 30; ++draw) {
      const auto content = economy::RaisedLevelContent::RaffleContent(ship, level);
      EXPECT_EQ(content.SpecialCardArray.size(), 2u);
      EXPECT_EQ(content.DiamondAmount, 0);
      // There is no return at the first miss, so the two checks above run on all 30 draws. For a
      // false result one draw that does not start with the magnet is enough; the card may still
      // come up by chance.
      always &= content.SpecialCardArray.at(0)->cardType == core::CardType::CardGoldMagnetMedium;
    }
    return always;
  };
  EXPECT_TRUE(alwaysMagnet(ShipType::ShipTypeHarvester, "5"));
  EXPECT_FALSE(alwaysMagnet(ShipType::ShipTypeHarvester, "6"));
  EXPECT_FALSE(alwaysMagnet(ShipType::ShipTypeScout, "5"));

  // At a chance of 1 the formula's 3 is certain, whereas the draws above ran on the chance as it
  // stood and had to give none.
  Remote::HardCurrencyRaisedLevelProb = 1;
  Remote::HardCurrencyRaisedLevelQuantity = "3";
  EXPECT_EQ(economy::RaisedLevelContent::RaffleContent(ShipType::ShipTypeScout, "2").DiamondAmount, 3);
}

}  // namespace
}  // namespace tests
