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
  EXPECT_THAT(tiers, testing::ElementsAre(2, 3, 4));
}

TEST_F(Raffles, FaultyRemoteValuesGiveNothingOrABoundedAmount) {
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

TEST_F(Raffles, ALevelGivesTwoCardsAndOnlyTheHarvestersFifthPromisesTheMagnet) {
  const auto alwaysMagnet = [](ShipType ship, const char* level) {
    bool always = true;
    for (int draw = 0; draw < 30; ++draw) {
      const auto content = economy::RaisedLevelContent::RaffleContent(ship, level);
      EXPECT_EQ(content.SpecialCardArray.size(), 2u);
      EXPECT_EQ(content.DiamondAmount, 0);
      always &= content.SpecialCardArray.at(0)->cardType == core::CardType::CardGoldMagnetMedium;
    }
    return always;
  };
  EXPECT_TRUE(alwaysMagnet(ShipType::ShipTypeHarvester, "5"));
  EXPECT_FALSE(alwaysMagnet(ShipType::ShipTypeHarvester, "6"));
  EXPECT_FALSE(alwaysMagnet(ShipType::ShipTypeScout, "5"));

  Remote::HardCurrencyRaisedLevelProb = 1;
  Remote::HardCurrencyRaisedLevelQuantity = "3";
  EXPECT_EQ(economy::RaisedLevelContent::RaffleContent(ShipType::ShipTypeScout, "2").DiamondAmount, 3);
}

}  // namespace
}  // namespace tests
